#pragma once
// The gloamfest program: options, then either the window or a script.

#include <iosfwd>
#include <string>
#include <vector>

#include "device/device.h"

namespace cli {

// Returns the exit status: 0 done, 1 a failed `expect`, 2 anything else that went wrong.
int run_program(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, const device::NativeEntry& native_entry);

}  // namespace cli
