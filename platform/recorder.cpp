/*
 * Stores a line both in the joint transcript and in the list for its kind, calls_ without the
 * mark, and flushes echoed lines at once.
 */
#include "platform/recorder.h"

namespace platform {

void Recorder::call(std::string text) {
  std::string line = kTraceMark + text;
  if (out_ && trace_) *out_ << line << '\n' << std::flush;
  transcript_.push_back(std::move(line));
  calls_.push_back(std::move(text));
}

void Recorder::log(std::string line) {
  if (out_) *out_ << line << '\n' << std::flush;
  transcript_.push_back(line);
  logs_.push_back(std::move(line));
}

}  // namespace platform
