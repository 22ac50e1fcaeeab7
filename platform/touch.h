#pragma once
// Hands the player's one touch to the touch listeners: what is drawn on top hears first.

#include <functional>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Node;

struct Touch {
  Vec2 location;
};

// `on_began` claims the touch by returning true; only a listener that claimed it hears the rest.
struct TouchListener {
  std::function<bool(const Touch&)> on_began = [](const Touch&) { return false; };
  std::function<void(const Touch&)> on_moved = [](const Touch&) {};
  std::function<void(const Touch&)> on_ended = [](const Touch&) {};
  // The touch was cut off, by a transition or by the background, and will not end.
  std::function<void()> on_cancelled = [] {};
  // A claim ends the search for listeners.
  bool swallows = true;
};

class Touches {
 public:
  TouchListener* add_listener(const Node* node, TouchListener listener);
  void remove_listeners(const Node* node);

  void begin(const Node& scene, const Touch& touch);
  void move(const Touch& touch);
  void end(const Touch& touch);
  void cancel();

 private:
  struct Entry {
    const Node* node;  // null once the node has gone
    TouchListener listener;
  };
  // Shared, because a handler may release its own node while it runs.
  using Entries = std::vector<std::shared_ptr<Entry>>;

  void collect_in_drawing_order(const Node& node, Entries& out) const;

  Entries listeners_;
  Entries claims_;
};

}  // namespace platform
