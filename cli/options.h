#pragma once
// The program's command line.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "device/device.h"

namespace cli {

struct Options {
  device::DeviceOptions device;
  std::filesystem::path settings;
  std::filesystem::path assets;  // empty: only the game's own
  bool trace = false;
  std::optional<std::string> script;
};

// Nothing when `--help` has been answered on `out`. Throws std::runtime_error on a bad option.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::ostream& out);

}  // namespace cli
