/*
 * Turns the arguments into one Options value. An option with a value hands its text to a lambda,
 * which checks size, frame rate and asset folder before storing them. Errors leave as
 * std::runtime_error, CLI11's own included, and the settings path gets its default last.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include "backends/parse_number.h"
#include "backends/sqlite_settings.h"

namespace cli {

namespace {

// Decimal only: CLI11's own conversion would read "060" as octal.
std::optional<int> whole_number(std::string_view text, int most) {
  int value = 0;
  if (!backends::parse_number(text, value) || value < 1 || value > most) return std::nullopt;
  return value;
}

// Splits at the first x, so "800x600" gives 800 and 600. A side of 0 or above 100000 is refused
// with the same message as text without an x.
platform::Size parse_size(const std::string& text) {
  constexpr int kLongestSide = 100000;
  if (const auto x = text.find('x'); x != std::string::npos) {
    const auto width = whole_number(text.substr(0, x), kLongestSide);
    const auto height = whole_number(text.substr(x + 1), kLongestSide);
    if (width && height) return {static_cast<float>(*width), static_cast<float>(*height)};
  }
  throw std::runtime_error("--size wants WxH with two positive whole numbers, got \"" + text +
                           "\"");
}

int parse_fps(const std::string& text) {
  if (const auto fps = whole_number(text, 1000)) return *fps;
  throw std::runtime_error("--fps wants a whole number from 1 to 1000, got \"" + text + "\"");
}

std::filesystem::path parse_assets(const std::string& text) {
  std::error_code ignored;
  // Empty text passes, as an empty path adds no folder to the search. With the error code, a path
  // that cannot be examined ends in the message below, not in a filesystem error.
  if (text.empty() || std::filesystem::is_directory(text, ignored)) return text;
  throw std::runtime_error("--assets \"" + text + "\" is not a folder");
}

}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::ostream& out) {
  Options options;
  CLI::App app("A hidden-object game. Without --script it opens a window.", "gloamfest");
  // Has to precede the options, which copy these defaults as they are added. A repeated option
  // then takes its last value: --fps 30 --fps 50 gives 50.
  app.option_defaults()->take_last();
  const auto option = [&](const char* name, const char* value, const char* help,
                          const std::function<void(const std::string&)>& take) {
    app.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  option("--size", "WxH", "The visible size (default 1024x768)",
         [&](auto& text) { options.device.size = parse_size(text); });
  option("--settings", "FILE", "Where progress is kept",
         [&](auto& text) { options.settings = text; });
  option("--assets", "DIR", "A folder to search before the game's own files",
         [&](auto& text) { options.assets = parse_assets(text); });
  option("--fps", "N", "Frames a second (default 60)",
         [&](auto& text) { options.device.fps = parse_fps(text); });
  app.add_flag("--trace", options.trace, "Also print each call on the platform");
  option("--script", "FILE|-", "Play a script, with no display and no sound",
         [&](auto& text) { options.script = text; });

  try {
    // CLI11 wants a vector of arguments back to front, hence the reversed iterators.
    app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return std::nullopt;
  }
  if (options.settings.empty()) options.settings = backends::default_settings_path();
  return options;
}

}  // namespace cli
