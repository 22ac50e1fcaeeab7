#include <cmath>

#include "device/device.h"

namespace device {

namespace {
double tidy(float v) {
  // Six decimals keep the dump readable without hiding real differences.
  return std::round(static_cast<double>(v) * 1e6) / 1e6;
}
nlohmann::json pair(platform::Vec2 v) { return {tidy(v.x), tidy(v.y)}; }
}  // namespace

nlohmann::json dump_node(const platform::Node& node) {
  using platform::NodeKind;
  nlohmann::json j;
  j["kind"] = platform::kind_name(node.kind());
  switch (node.kind()) {
    case NodeKind::Scene: j["name"] = static_cast<const platform::Scene&>(node).name(); break;
    case NodeKind::Picture: j["file"] = static_cast<const platform::Picture&>(node).file(); break;
    case NodeKind::Particles:
      j["file"] = static_cast<const platform::Particles&>(node).file();
      break;
    case NodeKind::Text: {
      const auto& t = static_cast<const platform::Text&>(node);
      j["text"] = t.text();
      j["font"] = t.fontFile();
      j["font_size"] = tidy(t.fontSize());
      break;
    }
    case NodeKind::ImageButton: {
      const auto& b = static_cast<const platform::ImageButton&>(node);
      j["file"] = b.normalPicture() ? b.normalPicture()->file() : "";
      j["pressed_file"] = b.pressedPicture() ? b.pressedPicture()->file() : "";
      j["enabled"] = b.isEnabled();
      j["pressed"] = b.isPressed();
      break;
    }
    default: break;
  }
  j["position"] = pair(node.position());
  j["scale"] = {tidy(node.scaleX()), tidy(node.scaleY())};
  j["rotation"] = tidy(node.rotation());
  j["opacity"] = node.opacity();
  j["color"] = {node.color().r, node.color().g, node.color().b};
  j["visible"] = node.isVisible();
  j["depth"] = node.localZOrder();
  j["arrival"] = node.arrival();
  const platform::Rect box = node.boundingBox();
  j["box"] = {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)};
  j["actions"] = node.runningActionNames();
  j["timers"] = node.timerNames();
  j["children"] = nlohmann::json::array();
  for (const auto& child : node.children()) j["children"].push_back(dump_node(*child));
  return j;
}

nlohmann::json Device::dump() const {
  const platform::Director& d = engine_->director();
  nlohmann::json j;
  j["time"] = std::round(now_ * 1e6) / 1e6;
  j["frame"] = d.frameCount();
  j["visible_size"] = {d.visibleSize().width, d.visibleSize().height};
  j["scene"] = d.runningScene() ? dump_node(*d.runningScene()) : nlohmann::json();
  if (d.inTransition()) {
    j["transition"] = {{"kind", platform::transition_name(d.transitionKind())},
                       {"duration", d.transitionDuration()},
                       {"elapsed", std::round(d.transitionElapsed() * 1e6) / 1e6},
                       {"outgoing", dump_node(*d.outgoingScene())}};
  }
  return j;
}

}  // namespace device
