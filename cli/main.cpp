#include <iostream>

#include "app/native_entry.h"
#include "device/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return device::run_program(args, std::cin, std::cout, std::cerr,
                             [] { gloamfest_native_init(nullptr, nullptr); });
}
