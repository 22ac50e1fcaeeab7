#pragma once
// Scenes, which the director runs, and the layers that screens are built on.

#include <memory>
#include <new>
#include <string>

#include "platform/node.h"

namespace platform {

class Scene : public Node {
 public:
  explicit Scene(std::string name);
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

class Layer : public Node {
 public:
  Layer();
  // The build step. A screen's override runs this set-up first, which fails when there is no
  // visible area to lay anything out on.
  virtual bool build();
};

// Allocates and builds a layer; null when either fails, so the caller can keep what it has.
template <class T>
std::unique_ptr<T> create_layer() {
  std::unique_ptr<T> layer(new (std::nothrow) T);
  if (!layer || !layer->build()) return nullptr;
  return layer;
}

// A scene whose only child is a new layer of T; null when the layer could not be made.
template <class T>
std::unique_ptr<Scene> create_scene_with_layer(std::string name) {
  std::unique_ptr<T> layer = T::create();
  if (!layer) return nullptr;
  auto scene = std::make_unique<Scene>(std::move(name));
  scene->add_child(std::move(layer));
  return scene;
}

using SceneFactory = std::unique_ptr<Scene> (*)();

}  // namespace platform
