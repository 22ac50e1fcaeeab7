/*
 * Writes the state of the game as JSON text: the clock, the running scene as a tree of nodes and,
 * during a transition, the outgoing scene too. dump_node recurses through the children, and starts
 * each node from the fields that dump_content finds for its kind.
 */
#include "device/dump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/button.h"

namespace device {

namespace {

using platform::NodeKind;

// Six decimals keep the dump readable without hiding real differences.
double tidy(double v) { return std::round(v * 1e6) / 1e6; }

// There is no default case, so a compiler can warn when a new kind is not listed. A plain node, or
// a value outside the enum, falls through to "node".
const char* kind_name(NodeKind kind) {
  switch (kind) {
    case NodeKind::kNode: break;
    case NodeKind::kScene: return "scene";
    case NodeKind::kLayer: return "layer";
    case NodeKind::kPicture: return "picture";
    case NodeKind::kText: return "text";
    case NodeKind::kButtonRow: return "button row";
    case NodeKind::kImageButton: return "image button";
    case NodeKind::kParticles: return "particles";
  }
  return "node";
}

// What only a node of this kind has.
nlohmann::json dump_content(const platform::Node& node) {
  // Starts as JSON null and stays so for kinds without content of their own; the first key that
  // dump_node sets turns it into an object.
  nlohmann::json j;
  switch (node.kind()) {
    case NodeKind::kScene: j["name"] = static_cast<const platform::Scene&>(node).name(); break;
    // The static casts here are unchecked and rely on kind() agreeing with the node's real class.
    case NodeKind::kPicture: j["file"] = static_cast<const platform::Picture&>(node).file(); break;
    case NodeKind::kParticles:
      j["file"] = static_cast<const platform::Particles&>(node).file();
      break;
    case NodeKind::kText: {
      const auto& t = static_cast<const platform::Text&>(node);
      j["text"] = t.text();
      j["font"] = t.font_file();
      j["font_size"] = tidy(t.font_size());
      break;
    }
    case NodeKind::kImageButton: {
      const auto& b = static_cast<const platform::ImageButton&>(node);
      j["file"] = b.normal_picture()->file();
      j["pressed_file"] = b.pressed_picture()->file();
      j["enabled"] = b.is_enabled();
      j["pressed"] = b.is_pressed();
      break;
    }
    default: break;
  }
  return j;
}

nlohmann::json dump_node(const platform::Node& node) {
  nlohmann::json j = dump_content(node);
  j["kind"] = kind_name(node.kind());
  // Rounding also removes the noise of widening a float: 0.1f becomes 0.10000000149 as a double,
  // and is written as 0.1.
  j["position"] = {tidy(node.position().x), tidy(node.position().y)};
  j["scale"] = {tidy(node.scale_x()), tidy(node.scale_y())};
  j["rotation"] = tidy(node.rotation());
  j["opacity"] = node.opacity();
  j["color"] = {node.color().r, node.color().g, node.color().b};
  j["visible"] = node.is_visible();
  j["depth"] = node.depth();
  j["arrival"] = node.arrival();
  const platform::Rect box = node.bounding_box();
  j["box"] = {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)};
  j["actions"] = node.action_names();
  j["timers"] = node.timer_names();
  // Set explicitly so that a node without children shows an empty array, not a missing key.
  j["children"] = nlohmann::json::array();
  for (const auto& child : node.children()) j["children"].push_back(dump_node(*child));
  return j;
}

}  // namespace

std::string dump(Device& device) {
  const platform::Director& d = device.director();
  nlohmann::json j;
  j["time"] = tidy(device.now());
  j["frame"] = d.frame_count();
  j["visible_size"] = {d.visible_size().width, d.visible_size().height};
  // Null when no scene is running, so the key is there either way.
  j["scene"] = d.running_scene() ? dump_node(*d.running_scene()) : nlohmann::json();
  if (d.in_transition()) {
    // A braced list of pairs that each begin with a string becomes an object, not an array. The
    // outgoing scene is dereferenced on the strength of in_transition().
    j["transition"] = {{"kind", platform::transition_name(d.transition().kind)},
                       {"duration", d.transition().duration},
                       {"elapsed", tidy(d.transition().elapsed)},
                       {"outgoing", dump_node(*d.outgoing_scene())}};
  }
  // Indents by one space. Keys come out sorted by name, whatever order they were set in, and text
  // that is not valid UTF-8 makes this call throw.
  return j.dump(1);
}

}  // namespace device
