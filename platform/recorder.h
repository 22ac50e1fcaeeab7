#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace platform {

// What the game asked of the platform, in order: platform calls and debug-log
// lines. The device echoes log lines and, when tracing, calls to its output.
class Recorder {
 public:
  void setOutput(std::ostream* out, bool trace) { out_ = out, trace_ = trace; }
  void call(std::string text);
  void log(std::string line);
  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<std::string>& logs() const { return logs_; }
  // Every line as the program prints it: log lines as they are, calls after "» ".
  const std::vector<std::string>& transcript() const { return transcript_; }

 private:
  std::ostream* out_ = nullptr;
  bool trace_ = false;
  std::vector<std::string> calls_;
  std::vector<std::string> logs_;
  std::vector<std::string> transcript_;
};

inline constexpr const char* kTraceMark = "\u00bb ";

}  // namespace platform
