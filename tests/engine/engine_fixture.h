#pragma once
// A fresh simulated device with one running scene, so each test drives the engine
// layer the way the game does: build nodes, step frames, touch the screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "device/device.h"
#include "platform/engine.h"

namespace engine_test {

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
  auto scene = platform::Scene::create(std::move(name));
  auto* layer = scene->addChild(std::make_unique<MarkedLayer>(released));
  return {std::move(scene), layer};
}

// Everything a node shows, for telling whether anything about it changed.
struct Look {
  platform::Vec2 position;
  float scale_x, scale_y, rotation;
  std::uint8_t opacity;
  platform::Color3 color;
  friend bool operator==(const Look&, const Look&) = default;
};

inline Look look(const platform::Node& n) {
  return {n.position(), n.scaleX(), n.scaleY(), n.rotation(), n.opacity(), n.color()};
}

// The smallest app the platform's glue could start: it logs, runs a scene with
// one layer and stops the frame loop while in the background.
class TestApp : public platform::Application {
 public:
  void initContextAttributes() override {
    platform::RenderView::setContextAttributes({8, 8, 8, 8, 24, 8});
  }
  bool didFinishLaunching() override {
    platform::log("launched");
    platform::director().runWithScene(build_scene("launched").scene);
    return true;
  }
  void didEnterBackground() override { platform::director().stopAnimation(); }
  void willEnterForeground() override { platform::director().startAnimation(); }
};

inline void test_native_entry() { platform::set_running_application(std::make_unique<TestApp>()); }

class Stage {
 public:
  explicit Stage(device::DeviceOptions options = {}) : dev(with_err(std::move(options), err_)) {
    auto built = build_scene("stage");
    layer = built.layer;
    dev.director().runWithScene(std::move(built.scene));
    // Entered from here on: what a test adds runs at once and counts frames from now.
    dev.frames(1);
  }

  template <class T>
  T* add(std::unique_ptr<T> node, platform::Vec2 at = {}, int depth = 0) {
    node->setPosition(at);
    return layer->addChild(std::move(node), depth);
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
  // "<name> moved", "<name> ended".
  platform::TouchListener* listen(platform::Node* target, std::string name, bool swallow = true) {
    auto l = platform::TouchListener::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this, target, name](platform::Touch* t, platform::Event*) {
      const bool claim = target->boundingBox().contains(t->getLocation());
      heard.push_back(name + (claim ? " began" : " declined"));
      return claim;
    };
    l->onTouchMoved = [this, name](platform::Touch*, platform::Event*) {
      heard.push_back(name + " moved");
    };
    l->onTouchEnded = [this, name](platform::Touch*, platform::Event*) {
      heard.push_back(name + " ended");
    };
    return dev.engine().events().addListenerWithSceneGraphPriority(std::move(l), target);
  }

  std::vector<std::string> take_heard() { return std::exchange(heard, {}); }

 private:
  static device::DeviceOptions with_err(device::DeviceOptions o, std::ostream& err) {
    if (!o.err) o.err = &err;
    return o;
  }
  std::ostringstream err_;

 public:
  device::Device dev;
  platform::Layer* layer = nullptr;
  std::vector<std::string> heard;
};

// A folder of the test's own, removed afterwards.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("gloamfest-engine-") + info->test_suite_name() + "-" +
                       info->name() + "-" + std::to_string(std::random_device{}());
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void write_file(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

}  // namespace engine_test
