#pragma once
// What the game asks of the world outside its scenes. Each service is an interface; whoever starts
// the engine hands it a backend for each.

#include <functional>
#include <string_view>

namespace platform {

// Takes one line of text, without its line end.
using LineSink = std::function<void(std::string_view)>;

class AudioEngine {
 public:
  virtual ~AudioEngine() = default;
  virtual void play_music(std::string_view file, bool loop) = 0;
  virtual void pause_music() = 0;
  virtual void resume_music() = 0;
  // From 0 to 1.
  virtual void set_music_volume(float volume) = 0;
  virtual void play_effect(std::string_view file) = 0;
  virtual void stop_all_effects() = 0;
};

// Key/value store that survives the process. A value is durable from the moment
// it is set; flush exists for callers that want to say so explicitly.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool get_flag(std::string_view key, bool fallback = false) = 0;
  virtual void set_flag(std::string_view key, bool value) = 0;
  virtual int get_int(std::string_view key, int fallback = 0) = 0;
  virtual void set_int(std::string_view key, int value) = 0;
  virtual void flush() = 0;
};

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void write(std::string_view line) = 0;
};

enum class LogPriority { kVerbose, kDebug, kInfo, kWarn, kError };

class SystemLog {
 public:
  virtual ~SystemLog() = default;
  virtual void write(LogPriority priority, std::string_view tag, std::string_view text) = 0;
};

class AdsBridge {
 public:
  virtual ~AdsBridge() = default;
  virtual void show_banner(int position) = 0;
  virtual void show_full_screen() = 0;
};

// Bits per channel and per buffer of the render context.
struct ContextAttributes {
  int red, green, blue, alpha, depth, stencil;
};

enum class TransitionKind { kNone, kFade, kTileFadeBottomLeft, kRowFadeDown };

// The platform's side of the screen: it hears what the director has been asked to do with it.
class Display {
 public:
  virtual ~Display() = default;
  virtual void set_context_attributes(const ContextAttributes& attributes) = 0;
  virtual void open_render_view(std::string_view name) = 0;
  virtual void set_display_stats(bool on) = 0;
  virtual void on_frame_loop(bool running) = 0;
  virtual void on_first_scene(std::string_view name) = 0;
  virtual void on_replace_scene(std::string_view name, TransitionKind kind, double seconds) = 0;
};

// The backends must outlive the engine they are handed to.
struct Services {
  AudioEngine& audio;
  SettingsStore& settings;
  DebugLog& debug_log;
  SystemLog& system_log;
  AdsBridge& ads;
  Display& display;
};

}  // namespace platform
