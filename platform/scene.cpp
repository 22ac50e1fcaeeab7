/*
 * Gives scenes and layers the director's visible size when constructed, and places them by their
 * corner so that an unmoved one covers that area exactly.
 */
#include "platform/scene.h"

#include "platform/engine.h"

namespace platform {

Scene::Scene(std::string name) : Node(NodeKind::kScene), name_(std::move(name)) {
  place_by_corner();
  set_content_size(engine().director().visible_size());
}

Layer::Layer() : Node(NodeKind::kLayer) {
  place_by_corner();
  set_content_size(engine().director().visible_size());
}

bool Layer::build() { return content_size().width > 0 && content_size().height > 0; }

}  // namespace platform
