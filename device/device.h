#pragma once
// The device: one engine, the platform's start sequence, a fixed frame step and the player's
// input. The window, the script runner and the tests all drive the game through it.

#include <functional>
#include <optional>
#include <string_view>

#include "platform/engine.h"

namespace device {

struct DeviceOptions {
  platform::Size size{1024, 768};
  int fps = 60;
};

// The app's entry point, which hands the platform its application.
using NativeEntry = std::function<void()>;

class Device {
 public:
  Device(DeviceOptions options, platform::Services services, platform::AssetCatalogue& assets);

  // Native entry, context attributes, launch, and the frame that shows the first scene. A platform
  // that has a render view of its own before the launch gives its name.
  void start(const NativeEntry& native_entry, std::string_view render_view = {});
  void frames(int count);
  // Steps the nearest whole number of frames; the difference carries over to the next wait.
  void wait(double seconds);
  // Seconds since the first scene was shown, those in the background included.
  double now() const { return static_cast<double>(frames_) / fps_; }
  int fps() const { return fps_; }

  // Screen points. There is one touch: a new one ends the one before.
  void tap(float x, float y);
  void down(float x, float y);
  void move(float x, float y);
  void up(float x, float y);

  void background();
  void foreground();
  bool in_background() const { return background_; }

  platform::Director& director() { return engine_.director(); }

 private:
  platform::Engine engine_;
  int fps_;
  std::int64_t frames_ = 0;
  double frames_owed_ = 0;
  bool background_ = false;
  std::optional<platform::Touch> touch_;
};

}  // namespace device
