#pragma once
// Puts every call that the game makes on the platform into words, for the trace, and passes sound
// and settings on to the real backends. It keeps nothing: whoever wants a history keeps the lines.

#include <string>

#include "platform/services.h"

namespace backends {

// What sets a platform call apart from a debug-log line in the program's output.
inline constexpr const char* kTraceMark = "» ";

class Recorder final : platform::AudioEngine,
                       platform::SettingsStore,
                       platform::DebugLog,
                       platform::SystemLog,
                       platform::AdsBridge,
                       platform::Display {
 public:
  Recorder(platform::AudioEngine& audio, platform::SettingsStore& settings,
           platform::LineSink on_log, platform::LineSink on_call)
      : audio_(audio),
        settings_(settings),
        on_log_(std::move(on_log)),
        on_call_(std::move(on_call)) {}

  platform::Services services() { return {*this, *this, *this, *this, *this, *this}; }

 private:
  void play_music(std::string_view file, bool loop) override;
  void pause_music() override;
  void resume_music() override;
  void set_music_volume(float volume) override;
  void play_effect(std::string_view file) override;
  void stop_all_effects() override;

  bool get_flag(std::string_view key, bool fallback) override;
  void set_flag(std::string_view key, bool value) override;
  int get_int(std::string_view key, int fallback) override;
  void set_int(std::string_view key, int value) override;
  void flush() override;

  void write(std::string_view line) override;
  void write(platform::LogPriority priority, std::string_view tag, std::string_view text) override;

  void show_banner(int position) override;
  void show_full_screen() override;

  void set_context_attributes(const platform::ContextAttributes& attributes) override;
  void open_render_view(std::string_view name) override;
  void set_display_stats(bool on) override;
  void on_frame_loop(bool running) override;
  void on_first_scene(std::string_view name) override;
  void on_replace_scene(std::string_view name, platform::TransitionKind kind,
                        double seconds) override;

  platform::AudioEngine& audio_;
  platform::SettingsStore& settings_;
  platform::LineSink on_log_;
  platform::LineSink on_call_;
};

}  // namespace backends
