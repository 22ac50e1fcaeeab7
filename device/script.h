#pragma once
// The script language: one command a line, played on a device as fast as the machine allows.

#include <functional>
#include <iosfwd>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "device/device.h"

namespace device {

// A line that is no command, or a file that a command cannot write. The message names the line.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ExpectFailed : ScriptError {
  using ScriptError::ScriptError;
};

enum class Verb {
  kTap,
  kDown,
  kMove,
  kUp,
  kWait,
  kBackground,
  kForeground,
  kDump,
  kSnap,
  kExpect,
  kQuit
};

struct Command {
  Verb verb;
  int line;
  platform::Vec2 point = {};
  double seconds = 0;
  std::string text = {};  // a file name, or the line to expect
};

class Script {
 public:
  // Writes the current frame to a PNG file; false when it cannot.
  using Snap = std::function<bool(const std::string& file)>;

  // Reads the whole script, so that a bad line stops the run before any of it has happened.
  explicit Script(std::istream& in);

  bool draws() const;
  // To be told each debug-log line from the launch on, for `expect`.
  void on_log(std::string_view line) { logged_.emplace(line); }
  void play(Device& device, std::ostream& out, const Snap& snap);

 private:
  void expect(const Command& command);

  std::vector<Command> commands_;
  std::set<std::string> logged_;  // since the last `expect`
};

}  // namespace device
