#pragma once
// Backends that report every platform call to the recorder, so tests and the
// trace can see what the game asked for.

#include <map>
#include <memory>
#include <string>

#include "platform/recorder.h"
#include "platform/services.h"

namespace backends {

class RecordingAudio final : public platform::AudioEngine {
 public:
  explicit RecordingAudio(platform::Recorder& r) : recorder_(r) {}
  void playBackgroundMusic(std::string_view file, bool loop) override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void setBackgroundMusicVolume(float volume) override;
  unsigned playEffect(std::string_view file, bool loop, float pitch, float pan,
                      float gain) override;
  void stopAllEffects() override;

  float musicVolume() const { return volume_; }
  bool musicPaused() const { return paused_; }
  const std::string& music() const { return music_; }

 private:
  platform::Recorder& recorder_;
  std::string music_;
  float volume_ = 1.0f;
  bool paused_ = false;
  unsigned next_effect_ = 1;
};

class RecordingAds final : public platform::AdsBridge {
 public:
  explicit RecordingAds(platform::Recorder& r) : recorder_(r) {}
  void showBanner(int position) override;
  void showFullScreen() override;

 private:
  platform::Recorder& recorder_;
};

class RecordingDebugLog final : public platform::DebugLog {
 public:
  explicit RecordingDebugLog(platform::Recorder& r) : recorder_(r) {}
  void write(std::string_view line) override;

 private:
  platform::Recorder& recorder_;
};

class RecordingSystemLog final : public platform::SystemLog {
 public:
  explicit RecordingSystemLog(platform::Recorder& r) : recorder_(r) {}
  void write(platform::LogPriority priority, std::string_view tag, std::string_view text) override;

 private:
  platform::Recorder& recorder_;
};

// Keeps values for the run only.
class MemorySettings final : public platform::SettingsStore {
 public:
  bool getBool(std::string_view key, bool fallback) override;
  void setBool(std::string_view key, bool value) override;
  int getInt(std::string_view key, int fallback) override;
  void setInt(std::string_view key, int value) override;
  void flush() override {}

 private:
  std::map<std::string, int, std::less<>> values_;
};

// Reports writes and flushes, then hands everything to the store beneath.
class RecordingSettings final : public platform::SettingsStore {
 public:
  RecordingSettings(std::unique_ptr<platform::SettingsStore> inner, platform::Recorder& r)
      : inner_(std::move(inner)), recorder_(r) {}
  bool getBool(std::string_view key, bool fallback) override;
  void setBool(std::string_view key, bool value) override;
  int getInt(std::string_view key, int fallback) override;
  void setInt(std::string_view key, int value) override;
  void flush() override;

 private:
  std::unique_ptr<platform::SettingsStore> inner_;
  platform::Recorder& recorder_;
};

}  // namespace backends
