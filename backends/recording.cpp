/*
 * Turns platform calls into trace lines and forwards those for sound and settings. The line goes
 * out before the call is forwarded, so it precedes whatever the real backend reports. Ads, display
 * and scene calls end here as text, while the game's debug log takes a separate sink.
 */
#include "backends/recording.h"

#include "platform/engine.h"

namespace backends {

using platform::format;

namespace {
std::string in_quotes(std::string_view text) { return '"' + std::string(text) + '"'; }
}  // namespace

void Recorder::play_music(std::string_view file, bool loop) {
  on_call_("music play " + in_quotes(file) + (loop ? " loop" : ""));
  audio_.play_music(file, loop);
}
void Recorder::pause_music() {
  on_call_("music pause");
  audio_.pause_music();
}
void Recorder::resume_music() {
  on_call_("music resume");
  audio_.resume_music();
}
void Recorder::set_music_volume(float volume) {
  // The trace rounds to one decimal, but the backend gets the exact volume.
  on_call_(format("music volume %.1f", volume));
  audio_.set_music_volume(volume);
}
void Recorder::play_effect(std::string_view file) {
  on_call_("effect play " + in_quotes(file));
  audio_.play_effect(file);
}
void Recorder::stop_all_effects() {
  on_call_("effect stop-all");
  audio_.stop_all_effects();
}

// Reads change nothing and leave no trace line; the caller's fallback is passed on unchanged.
bool Recorder::get_flag(std::string_view key, bool fallback) {
  return settings_.get_flag(key, fallback);
}
void Recorder::set_flag(std::string_view key, bool value) {
  on_call_("settings set-flag " + in_quotes(key) + (value ? " true" : " false"));
  settings_.set_flag(key, value);
}
int Recorder::get_int(std::string_view key, int fallback) {
  return settings_.get_int(key, fallback);
}
void Recorder::set_int(std::string_view key, int value) {
  on_call_("settings set-int " + in_quotes(key) + " " + std::to_string(value));
  settings_.set_int(key, value);
}
void Recorder::flush() {
  on_call_("settings flush");
  settings_.flush();
}

// Debug text goes to the log sink as it is, whereas the system log below counts as a platform call
// and is traced.
void Recorder::write(std::string_view line) { on_log_(line); }
void Recorder::write(platform::LogPriority priority, std::string_view tag, std::string_view text) {
  // The priority's numeric value is the index, from 0 for V to 4 for E, so the enumerators must
  // keep this order and stay within these five letters.
  constexpr std::string_view kLetters = "VDIWE";
  on_call_(format("system-log %c ", kLetters[static_cast<int>(priority)]) + std::string(tag) + " " +
           std::string(text));
}

void Recorder::show_banner(int position) { on_call_(format("ads banner %d", position)); }
void Recorder::show_full_screen() { on_call_("ads full-screen"); }

void Recorder::set_context_attributes(const platform::ContextAttributes& a) {
  on_call_(format("context-attributes %d %d %d %d %d %d", a.red, a.green, a.blue, a.alpha, a.depth,
                  a.stencil));
}
// One call gives two lines, since opening a view covers both creating it and making it current.
void Recorder::open_render_view(std::string_view name) {
  on_call_("render-view create " + in_quotes(name));
  on_call_("render-view set " + in_quotes(name));
}
void Recorder::set_display_stats(bool on) {
  on_call_(on ? "display-stats on" : "display-stats off");
}
void Recorder::on_frame_loop(bool running) {
  on_call_(running ? "frame-loop start" : "frame-loop stop");
}
void Recorder::on_first_scene(std::string_view name) { on_call_("scene run " + std::string(name)); }
void Recorder::on_replace_scene(std::string_view name, platform::TransitionKind kind,
                                double seconds) {
  std::string line = "scene replace " + std::string(name);
  // A plain replacement ends after the scene's name; otherwise the transition's name and its
  // length, such as 0.5, follow.
  if (kind != platform::TransitionKind::kNone)
    line += format(" %s %.1f", platform::transition_name(kind), seconds);
  on_call_(line);
}

}  // namespace backends
