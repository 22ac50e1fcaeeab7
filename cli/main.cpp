#include <iostream>

#include "app/native_entry.h"
#include "cli/program.h"

int main(int argc, char** argv) {
  // Only with a buffer of its own does std::cin tell a failed read from the end of the input.
  std::ios::sync_with_stdio(false);
  return cli::run_program({argv + 1, argv + argc}, std::cin, std::cout, std::cerr,
                          [] { gloamfest_native_init(nullptr, nullptr); });
}
