#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace device {

// The gloamfest program: options, the start sequence and the script. Returns
// the exit status: 0 done, 1 a failed expect, 2 bad input.
int run_program(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, const std::function<void()>& native_entry);

}  // namespace device
