#include "backends/recording.h"

#include <cstdio>

namespace backends {

namespace {
std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
std::string decimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}
}  // namespace

void RecordingAudio::playBackgroundMusic(std::string_view file, bool loop) {
  music_ = std::string(file);
  paused_ = false;
  recorder_.call("music play " + quoted(file) + (loop ? " loop" : ""));
}
void RecordingAudio::pauseBackgroundMusic() {
  paused_ = true;
  recorder_.call("music pause");
}
void RecordingAudio::resumeBackgroundMusic() {
  paused_ = false;
  recorder_.call("music resume");
}
void RecordingAudio::setBackgroundMusicVolume(float volume) {
  volume_ = volume;
  recorder_.call("music volume " + decimal(volume));
}
unsigned RecordingAudio::playEffect(std::string_view file, bool loop, float, float, float) {
  recorder_.call("effect play " + quoted(file) + (loop ? " loop" : ""));
  return next_effect_++;
}
void RecordingAudio::stopAllEffects() { recorder_.call("effect stop-all"); }

void RecordingAds::showBanner(int position) {
  recorder_.call("ads banner " + std::to_string(position));
}
void RecordingAds::showFullScreen() { recorder_.call("ads full-screen"); }

void RecordingDebugLog::write(std::string_view line) { recorder_.log(std::string(line)); }

void RecordingSystemLog::write(platform::LogPriority priority, std::string_view tag,
                               std::string_view text) {
  static constexpr const char* kLetters = "??VDIWE";
  const auto p = static_cast<int>(priority);
  const char letter = p >= 0 && p <= 6 ? kLetters[p] : '?';
  recorder_.call(std::string("system-log ") + letter + " " + std::string(tag) + " " +
                 std::string(text));
}

bool MemorySettings::getBool(std::string_view key, bool fallback) {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second != 0;
}
void MemorySettings::setBool(std::string_view key, bool value) {
  values_.insert_or_assign(std::string(key), value ? 1 : 0);
}
int MemorySettings::getInt(std::string_view key, int fallback) {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}
void MemorySettings::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

bool RecordingSettings::getBool(std::string_view key, bool fallback) {
  return inner_->getBool(key, fallback);
}
void RecordingSettings::setBool(std::string_view key, bool value) {
  recorder_.call("settings set-flag " + quoted(key) + (value ? " true" : " false"));
  inner_->setBool(key, value);
}
int RecordingSettings::getInt(std::string_view key, int fallback) {
  return inner_->getInt(key, fallback);
}
void RecordingSettings::setInt(std::string_view key, int value) {
  recorder_.call("settings set-int " + quoted(key) + " " + std::to_string(value));
  inner_->setInt(key, value);
}
void RecordingSettings::flush() {
  recorder_.call("settings flush");
  inner_->flush();
}

}  // namespace backends
