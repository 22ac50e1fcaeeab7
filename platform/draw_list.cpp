/*
 * Flattens a scene tree into draw items, a node before its children and siblings in the order
 * children() gives, so later items cover earlier ones. The transform to the screen builds up on
 * the way down, and a node adds at most one item. During a transition the leaving scene gets a
 * list of its own beside the running one.
 */
#include "platform/draw_list.h"

#include "platform/visuals.h"

namespace platform {

namespace {

void add_content(const Node& node, const Transform& to_screen, DrawList& out) {
  const Size size = node.content_size();
  // Applied first, the shift makes (0, 0) mean the content's centre: for a node of 100 by 40 it
  // lands where (50, 20) of the node's own space does.
  const Transform from_centre =
      Transform{.tx = size.width / 2, .ty = size.height / 2}.then(to_screen);
  const auto add = [&](auto content) {
    out.push_back({content, from_centre, node.color(), node.opacity()});
  };
  if (node.kind() == NodeKind::kPicture) {
    add(PictureContent{&static_cast<const Picture&>(node).asset()});
  } else if (node.kind() == NodeKind::kText) {
    const auto& text = static_cast<const Text&>(node);
    add(TextContent{text.text(), text.font_file(), text.font_size()});
  } else if (node.kind() == NodeKind::kParticles) {
    const auto& particles = static_cast<const Particles&>(node);
    add(ParticlesContent{particles.file(), particles.age(), particles.arrival()});
  }
}

void add_tree(const Node& node, const Transform& parent_to_screen, DrawList& out) {
  // Being invisible hides the whole subtree. Opacity 0 drops just the node's own item, as opacity
  // isn't handed down to children.
  if (!node.is_visible()) return;
  const Transform to_screen = node.to_parent().then(parent_to_screen);
  if (node.opacity() > 0) add_content(node, to_screen, out);
  for (const auto& child : node.children()) add_tree(*child, to_screen, out);
}

}  // namespace

DrawList draw_list(const Scene& scene) {
  DrawList list;
  add_tree(scene, {}, list);
  return list;
}

Frame current_frame(const Director& director) {
  Frame frame;
  if (const Scene* scene = director.running_scene()) frame.scene = draw_list(*scene);
  if (const Scene* outgoing = director.outgoing_scene()) {
    frame.outgoing = draw_list(*outgoing);
    frame.transition = director.transition().kind;
    frame.progress = director.transition().elapsed / director.transition().duration;
  }
  return frame;
}

}  // namespace platform
