/*
 * Drives the engine in fixed steps of 1/fps and passes on the player's input. The one touch is
 * remembered here so that a new press or a move to the background can finish it; start comes
 * first, as it makes the application.
 */
#include "device/device.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace device {

Device::Device(DeviceOptions options, platform::Services services, platform::AssetCatalogue& assets)
    : engine_(options.size, services, assets), fps_(options.fps) {}

void Device::start(const NativeEntry& native_entry, std::string_view render_view) {
  native_entry();
  platform::Application* app = engine_.application();
  if (!app) throw std::runtime_error("the native entry made no application");
  app->on_context_attributes();
  if (!render_view.empty()) director().open_render_view(render_view);
  app->on_launch();
  // Not counted in frames_, so now() is still 0 when the first scene shows.
  director().step(1.0 / fps_);
}

// Whether anything advances is the frame loop's business: the app stops it in the background.
void Device::frames(int count) {
  for (int i = 0; i < count; ++i, ++frames_) director().step(1.0 / fps_);
}

void Device::wait(double seconds) {
  frames_owed_ += seconds * fps_;
  // At 60 fps, three waits of 0.01 s owe 0.6 frames each: they step 1, 0 and 1, carrying -0.4, 0.2
  // and -0.2.
  const double whole = std::floor(frames_owed_ + 0.5);
  frames_owed_ -= whole;
  frames(static_cast<int>(whole));
}

void Device::tap(float x, float y) {
  down(x, y);
  up(x, y);
}

void Device::down(float x, float y) {
  if (background_) return;
  if (touch_) up(touch_->location.x, touch_->location.y);
  touch_ = {{x, y}};
  director().begin_touch(*touch_);
}

void Device::move(float x, float y) {
  if (!touch_) return;
  touch_ = {{x, y}};
  engine_.touches().move(*touch_);
}

void Device::up(float x, float y) {
  touch_.reset();
  engine_.touches().end({{x, y}});
}

void Device::background() {
  // A repeated call does nothing. The touch is cancelled, not ended, before the app hears of the
  // change.
  if (std::exchange(background_, true)) return;
  touch_.reset();
  engine_.touches().cancel();
  if (auto* app = engine_.application()) app->on_background();
}

void Device::foreground() {
  if (!std::exchange(background_, false)) return;
  if (auto* app = engine_.application()) app->on_foreground();
}

}  // namespace device
