#pragma once
// The services the game reaches through the engine layer. Each is an interface;
// the device plugs in a backend (recording for tests, SQLite for settings).

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class AudioEngine {
 public:
  virtual ~AudioEngine() = default;
  virtual void playBackgroundMusic(std::string_view file, bool loop) = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;
  // Returns an id for the started effect.
  virtual unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1.0f,
                              float pan = 0.0f, float gain = 1.0f) = 0;
  virtual void stopAllEffects() = 0;
};

// Key/value store that survives the process. A value is durable from the moment
// it is set; flush exists for callers that want to say so explicitly.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool getBool(std::string_view key, bool fallback = false) = 0;
  virtual void setBool(std::string_view key, bool value) = 0;
  virtual int getInt(std::string_view key, int fallback = 0) = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void flush() = 0;
};

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void write(std::string_view line) = 0;
};

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

class SystemLog {
 public:
  virtual ~SystemLog() = default;
  virtual void write(LogPriority priority, std::string_view tag, std::string_view text) = 0;
};

class AdsBridge {
 public:
  virtual ~AdsBridge() = default;
  virtual void showBanner(int position) = 0;
  virtual void showFullScreen() = 0;
};

}  // namespace platform
