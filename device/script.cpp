/*
 * Parses a script into commands and plays them on a Device. The Script constructor turns each line
 * that is not blank into a Line, looks its first word up in the kSyntax table, and checks the
 * arguments by the kind that the table gives. It also follows whether a touch is open, so an
 * impossible touch order fails before play begins. During play, errors are thrown as ScriptError
 * with the line number, and `expect` consumes the log lines that on_log has gathered since the
 * last successful one.
 */
#include "device/script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "backends/parse_number.h"
#include "device/dump.h"

namespace device {

namespace {

constexpr double kLongestWait = 24 * 60 * 60;

// The argument shape of a command. Line::command switches on it, so a new verb with a known shape
// needs only a row in kSyntax and a case in Script::play.
enum class Takes { kNothing, kPoint, kSeconds, kFile, kOptionalFile, kRestOfLine };

struct Syntax {
  std::string_view name;
  Verb verb;
  Takes takes;
};

constexpr Syntax kSyntax[] = {
    {"tap", Verb::kTap, Takes::kPoint},
    {"down", Verb::kDown, Takes::kPoint},
    {"move", Verb::kMove, Takes::kPoint},
    {"up", Verb::kUp, Takes::kPoint},
    {"wait", Verb::kWait, Takes::kSeconds},
    {"background", Verb::kBackground, Takes::kNothing},
    {"foreground", Verb::kForeground, Takes::kNothing},
    {"dump", Verb::kDump, Takes::kOptionalFile},
    {"snap", Verb::kSnap, Takes::kFile},
    {"expect", Verb::kExpect, Takes::kRestOfLine},
    {"quit", Verb::kQuit, Takes::kNothing},
};

std::string at_line(int line, const std::string& message) {
  return "script line " + std::to_string(line) + ": " + message;
}

// One line of a script, cut into words.
class Line {
 public:
  // Reads text_, not the parameter, which has been moved from by then. Words stop at the first
  // '#', even inside a word: "dump a#b" gives the file name "a". text_ keeps the full line for
  // rest().
  Line(int number, std::string text) : number_(number), text_(std::move(text)) {
    std::istringstream code(text_.substr(0, text_.find('#')));
    words_.assign(std::istream_iterator<std::string>(code), {});
  }

  bool is_blank() const { return words_.empty(); }

  // The line must not be blank, since name() takes the first word without a check.
  Command command() const {
    const auto* syntax = std::ranges::find(kSyntax, name(), &Syntax::name);
    // fail never returns, so the row is dereferenced below only when the name was found.
    if (syntax == std::end(kSyntax)) fail("unknown command \"" + name() + "\"");
    Command command{syntax->verb, number_};
    switch (syntax->takes) {
      case Takes::kNothing: need_arguments(0); break;
      case Takes::kPoint:
        need_arguments(2);
        command.point = {coordinate(words_[1]), coordinate(words_[2])};
        break;
      case Takes::kSeconds:
        need_arguments(1);
        command.seconds = seconds(words_[1]);
        break;
      // A file name is required here, and the shared case then stores it. For the optional kind
      // the text may stay empty, which write_dump takes as a request for the output stream.
      case Takes::kFile: need_arguments(1); [[fallthrough]];
      case Takes::kOptionalFile:
        if (words_.size() > 2) fail(name() + " takes at most one file name");
        if (words_.size() == 2) command.text = words_[1];
        break;
      case Takes::kRestOfLine: command.text = rest(); break;
    }
    return command;
  }

  const std::string& name() const { return words_.front(); }
  [[noreturn]] void fail(const std::string& why) const { throw ScriptError(at_line(number_, why)); }

 private:
  void need_arguments(std::size_t wanted) const {
    const std::size_t given = words_.size() - 1;
    if (given == wanted) return;
    fail(name() + (given < wanted ? " needs " : " takes ") + std::to_string(wanted) +
         (wanted == 1 ? " argument" : " arguments"));
  }

  double number(const std::string& word) const {
    double value = 0;
    if (!backends::parse_number(word, value) || !std::isfinite(value))
      fail(name() + ": \"" + word + "\" is not a number");
    return value;
  }

  float coordinate(const std::string& word) const {
    const double value = number(word);
    // Converting a double beyond the range of float is undefined, so the size is tested before the
    // cast.
    if (std::abs(value) > std::numeric_limits<float>::max())
      fail(name() + ": \"" + word + "\" is too large for a coordinate");
    return static_cast<float>(value);
  }

  double seconds(const std::string& word) const {
    const double value = number(word);
    if (value < 0) fail(name() + ": seconds cannot be negative");
    if (value > kLongestWait) fail(name() + ": cannot wait more than a day");
    return value;
  }

  // All that follows the command's name, '#' included.
  std::string rest() const {
    // Works on the raw line, as words_ has lost the spacing and anything from '#' on. "expect
    // Right.mp3\r" starts at 7, its last character that is not '\r' is at 15, and 15 + 1 - 7 gives
    // the nine characters of "Right.mp3".
    const auto start = text_.find_first_not_of(" \t\v\f\r", text_.find(name()) + name().size());
    if (start == std::string::npos) fail(name() + " needs the text of a log line");
    return text_.substr(start, text_.find_last_not_of('\r') + 1 - start);
  }

  int number_;
  std::string text_;
  std::vector<std::string> words_;
};

bool write_dump(Device& device, const std::string& file, std::ostream& out) {
  if (file.empty()) {
    out << dump(device) << '\n';
    return true;
  }
  // endl flushes, so a failed write shows in the stream state before the temporary file object is
  // destroyed. A file that could not be opened gives false too.
  return static_cast<bool>(std::ofstream(file) << dump(device) << std::endl);
}

}  // namespace

Script::Script(std::istream& in) {
  bool touching = false;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const Line line(number, text);
    if (line.is_blank()) continue;
    const Verb verb = commands_.emplace_back(line.command()).verb;
    // A move or up needs an open touch. "down, up, move" fails at the move, and "down, tap, up"
    // fails at the up, because a tap also ends the touch.
    if ((verb == Verb::kMove || verb == Verb::kUp) && !touching)
      line.fail(line.name() + " without a down before it");
    if (verb == Verb::kDown) touching = true;
    if (verb == Verb::kUp || verb == Verb::kTap) touching = false;
  }
}

// Looks at the whole script, so a snap that stands after a quit still counts.
bool Script::draws() const {
  return std::ranges::count(commands_, Verb::kSnap, &Command::verb) > 0;
}

void Script::play(Device& device, std::ostream& out, const Snap& snap) {
  for (const Command& command : commands_) {
    const auto [x, y] = command.point;
    // Stays true for commands that write no file, so the test after the switch concerns only dump
    // and snap.
    bool written = true;
    switch (command.verb) {
      case Verb::kTap: device.tap(x, y); break;
      case Verb::kDown: device.down(x, y); break;
      case Verb::kMove: device.move(x, y); break;
      case Verb::kUp: device.up(x, y); break;
      case Verb::kWait: device.wait(command.seconds); break;
      case Verb::kBackground: device.background(); break;
      case Verb::kForeground: device.foreground(); break;
      case Verb::kDump: written = write_dump(device, command.text, out); break;
      case Verb::kSnap: written = snap(command.text); break;
      case Verb::kExpect: expect(command); break;
      case Verb::kQuit: return;
    }
    if (!written) throw ScriptError(at_line(command.line, "cannot write \"" + command.text + "\""));
  }
}

// Compares whole lines, and a line logged twice counts once because logged_ is a set. Success
// forgets all gathered lines, so a second expect needs its line to be logged after this one.
void Script::expect(const Command& command) {
  if (!logged_.contains(command.text))
    throw ExpectFailed(at_line(
        command.line, "expected the log line \"" + command.text + "\", which was not written"));
  logged_.clear();
}

}  // namespace device
