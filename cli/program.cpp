/*
 * Runs the program from arguments to exit status. The parsed options choose between a script and a
 * window; both go through Run::with_device, which puts settings, recorder and device together and
 * lends the device to a callback that starts the game and plays it. Failures travel as exceptions
 * to run_program, where they become a line on the error stream and a status.
 */
#include "cli/program.h"

#include <fstream>
#include <ostream>

#include "backends/recording.h"
#include "backends/sdl/audio.h"
#include "backends/sdl/renderer.h"
#include "backends/sdl/window.h"
#include "backends/silent_audio.h"
#include "backends/sqlite_settings.h"
#include "cli/options.h"
#include "cli/window_loop.h"
#include "device/script.h"

namespace cli {

namespace {

namespace fs = std::filesystem;
namespace sdl = backends::sdl;

constexpr const char* kWindowTitle = "Gloamfest";

// The game's own files lie beside the program in a build folder, and under share/ once installed.
std::vector<fs::path> asset_folders(const Options& options) {
  std::vector<fs::path> folders;
  if (!options.assets.empty()) folders.push_back(options.assets);
  std::error_code ignored;
  // If the link cannot be read, home is empty and the fallback becomes "assets" under the working
  // directory.
  const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path installed = (home / GLOAMFEST_INSTALLED_ASSETS).lexically_normal();
  folders.push_back(fs::is_directory(installed, ignored) ? installed : home / "assets");
  return folders;
}

device::Script read_script(const std::string& name, std::istream& standard_input) {
  std::ifstream file;
  if (name != "-") file.open(name);
  std::istream& in = name == "-" ? standard_input : file;
  // Taken before the script is read, because reading to the end also leaves the stream not good.
  // Afterwards only bad() still tells a failed read from a normal end.
  const bool opened = in.good();
  device::Script script(in);
  // A folder opens like a file, and only fails to be read.
  if (!opened || in.bad()) throw std::runtime_error("cannot read the script \"" + name + "\"");
  return script;
}

// One run of the game, and what a window and a script have in common.
class Run {
 public:
  Run(const Options& options, std::ostream& out, std::ostream& err,
      const device::NativeEntry& native_entry)
      : options_(options),
        out_(out),
        warn_([&err](std::string_view line) { err << line << std::endl; }),
        native_entry_(native_entry),
        assets_(asset_folders(options), warn_) {}

  void play_script(device::Script script) {
    std::optional<sdl::Renderer> renderer;
    // A script that draws nothing does without a renderer. The picture callback below dereferences
    // it unchecked, so draws() must be true for any script that reaches that callback.
    if (script.draws()) renderer.emplace(options_.device.size, assets_);
    backends::SilentAudio audio;
    const auto on_log = [&](std::string_view line) { script.on_log(line); };
    with_device(audio, on_log, [&](device::Device& device) {
      device.start(native_entry_);
      script.play(device, out_, [&](const std::string& file) {
        renderer->draw(platform::current_frame(device.director()));
        return renderer->save_png(file);
      });
    });
  }

  void play_in_window() {
    // These three are built before with_device and so outlive the device, which uses the audio
    // engine until it is destroyed. A missing display is also noticed before the settings file is
    // opened.
    sdl::Renderer renderer(options_.device.size, assets_);
    sdl::Window window(kWindowTitle, options_.device.size);
    const auto audio = sdl::open_audio(assets_, warn_);
    with_device(
        *audio, [](std::string_view) {},
        [&](device::Device& device) {
          device.start(native_entry_, kWindowTitle);
          run_window_loop(device, window, renderer);
        });
  }

 private:
  void with_device(platform::AudioEngine& audio, const platform::LineSink& on_log,
                   const std::function<void(device::Device&)>& play) {
    const auto print_log = [&](std::string_view line) {
      // Printed and flushed before the script hears of it, so the line is already out if on_log
      // throws.
      out_ << line << std::endl;
      on_log(line);
    };
    const auto print_call = [&](std::string_view line) {
      if (options_.trace) out_ << backends::kTraceMark << line << std::endl;
    };
    // Each of these is used by the next, and destruction runs in reverse: the device goes first,
    // then the recorder whose services it holds, then the settings.
    backends::SqliteSettings settings(options_.settings, warn_);
    backends::Recorder recorder(audio, settings, print_log, print_call);
    device::Device device(options_.device, recorder.services(), assets_);
    play(device);
  }

  // The references are borrowed from run_program and its caller, which have to keep them alive for
  // the whole run.
  const Options& options_;
  std::ostream& out_;
  // Must stay declared above assets_, whose initialiser is handed warn_; members are built in the
  // order of declaration.
  platform::LineSink warn_;
  const device::NativeEntry& native_entry_;
  platform::AssetCatalogue assets_;
};

}  // namespace

int run_program(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, const device::NativeEntry& native_entry) {
  const auto fail = [&](const std::string& why, int status) {
    err << "gloamfest: " << why << std::endl;
    return status;
  };
  try {
    if (const std::optional<Options> options = parse_options(args, out)) {
      Run run(*options, out, err, native_entry);
      if (options->script)
        run.play_script(read_script(*options->script, in));
      else
        run.play_in_window();
    }
  } catch (const device::ExpectFailed& failed) {
    return fail(failed.what(), 1);
  } catch (const sdl::NoDisplay& error) {
    return fail(std::string(error.what()) + "; --script plays without one", 2);
  } catch (const std::exception& error) {
    return fail(error.what(), 2);
  }
  // Reached after --help as well. A stream remembers an earlier failed write, so output lost
  // midway, to a full disk for instance, also gives status 2.
  return out.flush() ? 0 : fail("cannot write to standard output", 2);
}

}  // namespace cli
