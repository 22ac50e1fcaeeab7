#pragma once
// Runs the whole game on a simulated device, as the platform would, with its
// own settings file and fresh game-wide state.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_state.h"
#include "app/native_entry.h"
#include "device/device.h"
#include "level/levels.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"

namespace gloamfest::testing {

inline std::filesystem::path fresh_settings_path() {
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("gloamfest-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir / "settings.sqlite";
}

class Game {
 public:
  explicit Game(platform::Size size = {1024, 768},
                std::filesystem::path settings = fresh_settings_path())
      : size_(size), settings_(std::move(settings)) {}
  ~Game() {
    dev_.reset();
    if (owns_settings_) std::filesystem::remove_all(settings_.parent_path());
  }

  // A new process: the globals at their load values, the native entry, the
  // start sequence, and the first frame.
  device::Device& launch() {
    dev_.reset();
    reset_game_state();
    device::DeviceOptions o;
    o.size = size_;
    o.settings_file = settings_;
    o.native_entry = [] { gloamfest_native_init(nullptr, nullptr); };
    dev_ = std::make_unique<device::Device>(std::move(o));
    dev_->start();
    dev_->frames(1);
    return *dev_;
  }
  device::Device& dev() { return *dev_; }
  void keepSettings() { owns_settings_ = false; }
  const std::filesystem::path& settingsFile() const { return settings_; }

  // The running screen's layer, when it is a T.
  template <class T>
  T* screen() {
    platform::Scene* scene = dev_->scene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<T*>(scene->children().front().get());
  }
  std::string sceneName() {
    platform::Scene* scene = dev_->scene();
    return scene ? scene->name() : std::string();
  }
  // Waits out a scene change and its transition.
  void settle(double seconds = 2.1) { dev_->wait(seconds); }
  void tapCentre(const platform::Node* node) {
    const platform::Rect b = node->boundingBox();
    dev_->tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  // Calls since index `from`.
  std::vector<std::string> callsSince(std::size_t from) {
    const auto& c = dev_->calls();
    return {c.begin() + static_cast<std::ptrdiff_t>(std::min(from, c.size())), c.end()};
  }

 private:
  platform::Size size_;
  std::filesystem::path settings_;
  bool owns_settings_ = true;
  std::unique_ptr<device::Device> dev_;
};

}  // namespace gloamfest::testing
