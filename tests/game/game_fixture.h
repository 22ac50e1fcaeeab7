#pragma once
// Runs the whole game on a device, as the platform would, with its own settings file and the
// game-wide state of a new process.

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_state.h"
#include "level/levels.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "tests/support/files.h"
#include "tests/support/test_device.h"

namespace gloamfest::testing {

using namespace test_support;

// The values of all the game-wide integers.
std::vector<int> game_state();

// The next screen that the game tries to make finds no memory for its layer.
void fail_next_layer();

inline platform::Vec2 centre(const platform::Node* node) {
  const platform::Size size = node->content_size();
  return node->to_screen().apply({size.width / 2, size.height / 2});
}

class Game {
 public:
  explicit Game(platform::Size size = {1024, 768}) : size_(size) {}

  // A new process, up to and including its first frame.
  TestDevice& launch(std::string_view platform_render_view = {});
  TestDevice& dev() { return *dev_; }
  std::filesystem::path settings_file() const { return dir_ / "settings.sqlite"; }

  // The running screen's layer, when it is a T.
  template <class T>
  T* screen() {
    platform::Scene* scene = dev_->scene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<T*>(scene->children().front().get());
  }
  std::string scene_name() { return dev_->scene() ? dev_->scene()->name() : std::string(); }
  // Waits out a scene change and its transition.
  void settle() { dev_->wait(2.1); }
  void tap(platform::Vec2 point) { dev_->tap(point.x, point.y); }
  void tap_centre(const platform::Node* node) { tap(centre(node)); }
  Lines calls_since(std::size_t from) { return since(dev_->calls(), from); }

  // Goes straight to a level, and runs its first frame.
  LevelScene& open_level(int level);

 private:
  platform::Size size_;
  TempDir dir_;
  std::unique_ptr<TestDevice> dev_;
};

}  // namespace gloamfest::testing
