#pragma once
// A fresh simulated device with one running scene, so each test drives the engine
// layer the way the game does: build nodes, step frames, touch the screen.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/button.h"
#include "tests/support/files.h"
#include "tests/support/test_device.h"

namespace engine_test {

using namespace test_support;

// Leaves a mark when released, so a test can see that its scene went.
class MarkedLayer : public platform::Layer {
 public:
  explicit MarkedLayer(bool* released = nullptr) : released_(released) {}
  ~MarkedLayer() override {
    if (released_) *released_ = true;
  }

 private:
  bool* released_;
};

struct BuiltScene {
  std::unique_ptr<platform::Scene> scene;
  platform::Layer* layer;
};

inline BuiltScene build_scene(std::string name, bool* released = nullptr) {
  auto scene = std::make_unique<platform::Scene>(std::move(name));
  auto* layer = scene->add_child(std::make_unique<MarkedLayer>(released));
  return {std::move(scene), layer};
}

// Everything a node shows, for telling whether anything about it changed.
struct Look {
  platform::Vec2 position;
  float scale_x, scale_y, rotation;
  std::uint8_t opacity;
  platform::Color color;
  friend bool operator==(const Look&, const Look&) = default;
};

inline Look look(const platform::Node& n) {
  return {n.position(), n.scale_x(), n.scale_y(), n.rotation(), n.opacity(), n.color()};
}

// The smallest app the platform's glue could start: it logs, runs a scene with
// one layer, logs its touches and marks each with a picture, and stops the frame loop while in the
// background.
class TestApp : public platform::Application {
 public:
  void on_context_attributes() override {
    platform::display().set_context_attributes({8, 8, 8, 8, 24, 8});
  }
  bool on_launch() override {
    platform::log("launched");
    BuiltScene built = build_scene("launched");
    built.layer->add_touch_listener(
        {.on_began = [layer = built.layer](const platform::Touch& touch) {
          platform::log("touch #%g,%g", touch.location.x, touch.location.y);
          layer->add_child(platform::Picture::create("mark.png"));
          return true;
        }});
    platform::director().run_first_scene(std::move(built.scene));
    return true;
  }
  void on_background() override { platform::director().stop_frame_loop(); }
  void on_foreground() override { platform::director().start_frame_loop(); }
};

inline void test_native_entry() { platform::set_running_application(std::make_unique<TestApp>()); }

class Stage {
 public:
  explicit Stage(device::DeviceOptions options = {})
      : dev(options, {dir.path()}, dir / "settings.sqlite") {
    for (const char* square :
         {"Bg_menu_img.png", "sound_btn.png", "mute_btn.png", "pause_btn.png", "hint_btn.png"})
      write_file(dir / square, png_header(72, 72));
    for (const char* ghost : {"gost_1.png", "gost_2.png", "gost_3.png"})
      write_file(dir / ghost, png_header(140, 160));
    write_file(dir / "pumpkin_1.png", png_header(90, 80));
    write_file(dir / "board.png", png_header(620, 130));

    auto built = build_scene("stage");
    layer = built.layer;
    dev.director().run_first_scene(std::move(built.scene));
    // Entered from here on: what a test adds runs at once and counts frames from now.
    dev.frames(1);
  }

  template <class T>
  T* add(std::unique_ptr<T> node, platform::Vec2 at = {}, int depth = 0) {
    node->set_position(at);
    return layer->add_child(std::move(node), depth);
  }
  platform::Node* node(platform::Vec2 at = {}) {
    return add(std::make_unique<platform::Node>(), at);
  }
  platform::Picture* picture(std::string_view file, platform::Vec2 at = {}, int depth = 0) {
    return add(platform::Picture::create(file), at, depth);
  }

  // Steps frames one at a time; the number of the frame after which done()
  // first held, or -1 when it never did.
  int frames_until(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      dev.frames(1);
      if (done()) return i;
    }
    return -1;
  }

  // Claims touches inside node's box (the layer's space is the screen's here)
  // and writes what it heard to `heard`: "<name> began", "<name> declined",
  // "<name> moved", "<name> ended", "<name> cancelled".
  void listen(platform::Node* target, const std::string& name, bool swallow = true) {
    target->add_touch_listener({
        .on_began =
            [this, target, name](const platform::Touch& touch) {
              const bool claim = target->bounding_box().contains(touch.location);
              heard.push_back(name + (claim ? " began" : " declined"));
              return claim;
            },
        .on_moved = [this, name](const platform::Touch&) { heard.push_back(name + " moved"); },
        .on_ended = [this, name](const platform::Touch&) { heard.push_back(name + " ended"); },
        .on_cancelled = [this, name] { heard.push_back(name + " cancelled"); },
        .swallows = swallow,
    });
  }

  Lines take_heard() { return std::exchange(heard, {}); }

  TempDir dir;  // the asset folder
  TestDevice dev;
  platform::Layer* layer = nullptr;
  Lines heard;
};

}  // namespace engine_test
