#pragma once
// The simulated device: one engine, the platform's start sequence, a fixed
// frame rate and the player's input. Tests drive it directly; the program
// wraps it.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "backends/recording.h"
#include "platform/engine.h"

namespace device {

struct DeviceOptions {
  platform::Size size{1024, 768};
  int fps = 60;
  // Empty: values live in memory for this device only.
  std::filesystem::path settings_file;
  std::filesystem::path assets_dir;
  std::ostream* out = nullptr;  // debug log, and the trace when on
  bool trace = false;
  std::ostream* err = nullptr;  // warnings and errors of the device itself
  // Some platforms make a render view before the app launches.
  bool platform_render_view = false;
  // The app's native entry, as the platform's glue calls it.
  std::function<void()> native_entry;
};

class Device {
 public:
  explicit Device(DeviceOptions options);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Native entry, context attributes, launch: what the platform does first.
  void start();
  void frame();
  void frames(int n);
  // Advances the clock frame by frame; nothing runs while in the background.
  void wait(double seconds);
  double now() const { return now_; }

  void tap(float x, float y);
  void down(float x, float y);
  void move(float x, float y);
  void up(float x, float y);
  bool touching() const { return touching_; }

  void background();
  void foreground();
  bool inBackground() const { return background_; }

  platform::Engine& engine() { return *engine_; }
  platform::Director& director() { return engine_->director(); }
  platform::Scene* scene() { return engine_->director().runningScene(); }
  platform::Recorder& recorder() { return recorder_; }
  backends::RecordingAudio& audio() { return *audio_; }
  platform::SettingsStore& settings() { return engine_->settings(); }
  const std::vector<std::string>& calls() const { return recorder_.calls(); }
  const std::vector<std::string>& logs() const { return recorder_.logs(); }
  const std::vector<std::string>& problems() const { return problems_; }
  int fps() const { return fps_; }

  nlohmann::json dump() const;

 private:
  void report(std::string_view line);

  int fps_;
  double now_ = 0;
  bool background_ = false;
  bool touching_ = false;
  int next_touch_ = 0;
  platform::Touch touch_;
  std::ostream* err_;
  std::vector<std::string> problems_;
  std::function<void()> native_entry_;
  bool platform_render_view_;
  platform::Recorder recorder_;
  backends::RecordingAudio* audio_ = nullptr;
  std::unique_ptr<platform::Engine> engine_;
};

nlohmann::json dump_node(const platform::Node& node);

}  // namespace device
