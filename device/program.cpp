/*
 * Runs the command-line program from arguments to exit status. The options and the whole script
 * are parsed first, and a BadInput thrown on the way is caught in run_program, which prints it
 * with the usage text and returns 2. Only then is a Device built, started and advanced by one
 * frame, after which run_script plays the commands in order and its result becomes the exit
 * status. Without --script the command list is empty, so the program ends with 0 after that first
 * frame.
 */
#include "device/program.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "backends/sqlite_settings.h"
#include "device/device.h"

namespace device {

namespace {

constexpr const char* kUsage =
    "usage: gloamfest [--size WxH] [--settings FILE] [--assets DIR] [--fps N] [--trace] "
    "[--script FILE|-]";

// Thrown for bad options and for script lines that do not parse. It does not derive from
// std::exception, so a handler has to name it, as run_program does.
struct BadInput {
  std::string message;
};

// Accepts a number only if it fills the whole string: "12px" stops at 'p' and is refused, and so
// is a leading space or plus sign. The isfinite test is needed because from_chars also reads "inf"
// and "nan".
std::optional<double> number(std::string_view s) {
  double v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Splits at the first 'x', so "1024x768" gives 1024 and 768, while "1024" and "1024x" both end in
// the error. The upper limit of 100000 also keeps each whole number exact when it becomes a float.
platform::Size parse_size(const std::string& text) {
  const auto x = text.find('x');
  if (x != std::string::npos) {
    auto w = number(std::string_view(text).substr(0, x));
    auto h = number(std::string_view(text).substr(x + 1));
    if (w && h && *w > 0 && *h > 0 && *w == std::floor(*w) && *h == std::floor(*h) &&
        *w <= 100000 && *h <= 100000)
      return {static_cast<float>(*w), static_cast<float>(*h)};
  }
  throw BadInput{"--size wants WxH with two positive whole numbers, got \"" + text + "\""};
}

// The values here hold when an option is absent. An empty settings string selects the default
// path, an empty assets string skips the folder check, and an empty `script` means that there is
// nothing to play.
struct Options {
  platform::Size size{1024, 768};
  std::string settings;
  std::string assets;
  int fps = 60;
  bool trace = false;
  std::optional<std::string> script;
};

Options parse_options(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps `i` onto the value, so the loop does not read it again as an option. The next argument
    // is taken whatever it looks like: "--settings --trace" names a file called "--trace". When an
    // option is repeated, the last one wins.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw BadInput{a + " needs a value"};
      return args[++i];
    };
    if (a == "--size") {
      o.size = parse_size(value());
    } else if (a == "--settings") {
      o.settings = value();
    } else if (a == "--assets") {
      o.assets = value();
    } else if (a == "--fps") {
      const std::string& v = value();
      auto n = number(v);
      // The range is tested before the cast to int, so the conversion below can neither overflow
      // nor drop a fraction.
      if (!n || *n < 1 || *n > 1000 || *n != std::floor(*n))
        throw BadInput{"--fps wants a whole number from 1 to 1000, got \"" + v + "\""};
      o.fps = static_cast<int>(*n);
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--script") {
      o.script = value();
    } else {
      throw BadInput{"unknown option \"" + a + "\""};
    }
  }
  return o;
}

enum class Op { Tap, Down, Move, Up, Wait, Background, Foreground, Dump, Expect, Quit };

// Which fields count depends on `op`: x and y for the four touch commands, seconds for Wait, text
// for Dump (a file name, empty for the output stream) and Expect (the log line). `line` is kept
// for messages while the script runs.
struct Command {
  Op op;
  int line;
  float x = 0, y = 0;
  double seconds = 0;
  std::string text;
};

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Reads the whole script before anything runs, so a bad line stops the run
// before any of it has happened.
std::vector<Command> parse_script(std::istream& in) {
  std::vector<Command> out;
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    std::string body = raw;
    // getline leaves the '\r' of a CRLF line in place, and it would otherwise become part of the
    // text that expect compares.
    if (!body.empty() && body.back() == '\r') body.pop_back();
    const auto first = body.find_first_not_of(" \t");
    // '#' starts a comment only as the first character after the indent. In "tap 5 6 # x" it
    // counts as a word, so tap is refused for having four arguments.
    if (first == std::string::npos || body[first] == '#') continue;
    // expect takes the rest of the line as it stands, '#' included.
    const auto w = words(body);
    const std::string& name = w[0];
    auto fail = [&](const std::string& why) {
      return BadInput{"script line " + std::to_string(line) + ": " + why};
    };
    // w[0] is the command's name, hence the minus one. It must run before num, which indexes `w`
    // without a check of its own.
    auto need = [&](std::size_t n) {
      if (w.size() - 1 < n)
        throw fail(name + " needs " + std::to_string(n) + " argument" + (n > 1 ? "s" : ""));
      if (w.size() - 1 > n)
        throw fail(name + " takes " + std::to_string(n) + " argument" + (n != 1 ? "s" : ""));
    };
    auto num = [&](std::size_t at) {
      auto v = number(w[at]);
      if (!v) throw fail(name + ": \"" + w[at] + "\" is not a number");
      return *v;
    };
    // Quit only fills the field; each branch below either sets the real operation or throws.
    Command c{Op::Quit, line, 0, 0, 0, {}};
    if (name == "tap" || name == "down" || name == "move" || name == "up") {
      need(2);
      c.op = name == "tap"    ? Op::Tap
             : name == "down" ? Op::Down
             : name == "move" ? Op::Move
                              : Op::Up;
      c.x = static_cast<float>(num(1));
      c.y = static_cast<float>(num(2));
    } else if (name == "wait") {
      need(1);
      c.op = Op::Wait;
      c.seconds = num(1);
      if (c.seconds < 0) throw fail("wait: seconds cannot be negative");
    } else if (name == "background" || name == "foreground" || name == "quit") {
      need(0);
      c.op = name == "background"   ? Op::Background
             : name == "foreground" ? Op::Foreground
                                    : Op::Quit;
    } else if (name == "dump") {
      if (w.size() > 2) throw fail("dump takes at most one file name");
      c.op = Op::Dump;
      if (w.size() == 2) c.text = w[1];
    } else if (name == "expect") {
      // The 6 is the length of "expect". For "expect  a # b" the search resumes at index 6, the
      // text starts at index 8, and "a # b" is stored. Trailing spaces are kept and must match
      // too.
      const auto at = body.find("expect", first) + 6;
      const auto text_start = body.find_first_not_of(" \t", at);
      if (text_start == std::string::npos) throw fail("expect needs the text of a log line");
      c.op = Op::Expect;
      c.text = body.substr(text_start);
    } else {
      throw fail("unknown command \"" + name + "\"");
    }
    out.push_back(std::move(c));
  }
  return out;
}

// Stops at the first command that fails, with 1 for a missing log line and 2 for a dump that
// cannot be written. Quit returns 0 and leaves the rest of the script unplayed.
int run_script(const std::vector<Command>& script, Device& dev, std::ostream& out,
               std::ostream& err) {
  std::size_t seen = 0;  // log lines before this index were checked by an earlier expect
  for (const Command& c : script) {
    switch (c.op) {
      case Op::Tap: dev.tap(c.x, c.y); break;
      case Op::Down: dev.down(c.x, c.y); break;
      case Op::Move: dev.move(c.x, c.y); break;
      case Op::Up: dev.up(c.x, c.y); break;
      case Op::Wait: dev.wait(c.seconds); break;
      case Op::Background: dev.background(); break;
      case Op::Foreground: dev.foreground(); break;
      case Op::Quit: return 0;
      case Op::Dump: {
        const std::string text = dev.dump().dump(1);
        if (c.text.empty()) {
          out << text << '\n';
        } else {
          std::ofstream file(c.text);
          // A file that did not open leaves the stream in a failed state, so this one test after
          // the write covers the opening as well.
          if (!(file << text << '\n')) {
            err << "gloamfest: script line " << c.line << ": cannot write \"" << c.text << "\"\n";
            return 2;
          }
        }
        break;
      }
      case Op::Expect: {
        const auto& logs = dev.logs();
        bool found = false;
        for (std::size_t i = seen; i < logs.size(); ++i) found = found || logs[i] == c.text;
        // Every line so far is used up, not just the one that matched. If A and B are both logged
        // before "expect A", a following "expect B" fails unless B is logged again.
        seen = logs.size();
        if (!found) {
          err << "gloamfest: script line " << c.line << ": expected the log line \"" << c.text
              << "\", which was not written\n";
          return 1;
        }
        break;
      }
    }
  }
  return 0;
}

}  // namespace

int run_program(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, const std::function<void()>& native_entry) {
  try {
    const Options o = parse_options(args);
    std::vector<Command> script;
    if (o.script) {
      // "-" reads the script from the input stream handed to run_program instead of from a file.
      if (*o.script == "-") {
        script = parse_script(in);
      } else {
        std::ifstream file(*o.script);
        if (!file) throw BadInput{"cannot read the script \"" + *o.script + "\""};
        script = parse_script(file);
      }
    }
    DeviceOptions d;
    d.size = o.size;
    d.fps = o.fps;
    d.settings_file =
        o.settings.empty() ? backends::default_settings_path() : std::filesystem::path(o.settings);
    d.assets_dir = o.assets;
    d.out = &out;
    d.trace = o.trace;
    d.err = &err;
    d.native_entry = native_entry;
    // Checked before the Device exists, so a wrong folder is reported with the usage text and
    // nothing has started.
    if (!o.assets.empty() && !std::filesystem::is_directory(o.assets))
      throw BadInput{"--assets \"" + o.assets + "\" is not a folder"};
    Device dev(std::move(d));
    dev.start();
    dev.frame();  // the first frame shows the first scene
    return run_script(script, dev, out, err);
  } catch (const BadInput& bad) {
    err << "gloamfest: " << bad.message << '\n' << kUsage << '\n';
    return 2;
  }
}

}  // namespace device
