/*
 * Walks the visible part of the scene, offers a new touch to its listeners from the last drawn
 * back to the first, and keeps those that claim it. Later moves go to these alone; an end or a
 * cancel empties the claims before it calls them.
 */
#include "platform/touch.h"

#include <utility>

#include "platform/node.h"

namespace platform {

TouchListener* Touches::add_listener(const Node* node, TouchListener listener) {
  return &listeners_.emplace_back(std::make_shared<Entry>(Entry{node, std::move(listener)}))
              ->listener;
}

void Touches::remove_listeners(const Node* node) {
  // Entries held by a running `begin` or by the claims outlive the erase, so the null node is what
  // makes those loops skip them.
  for (const auto& entry : listeners_)
    if (entry->node == node) entry->node = nullptr;
  std::erase_if(listeners_, [](const auto& entry) { return !entry->node; });
}

void Touches::collect_in_drawing_order(const Node& node, Entries& out) const {
  if (!node.is_visible()) return;
  for (const auto& entry : listeners_)
    if (entry->node == &node) out.push_back(entry);
  for (const auto& child : node.children()) collect_in_drawing_order(*child, out);
}

void Touches::begin(const Node& scene, const Touch& touch) {
  Entries candidates;
  collect_in_drawing_order(scene, candidates);
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    const Entry& entry = **it;
    if (!entry.node || !entry.listener.on_began(touch)) continue;
    claims_.push_back(*it);
    if (entry.listener.swallows) break;
  }
}

void Touches::move(const Touch& touch) {
  for (const auto& entry : claims_)
    if (entry->node) entry->listener.on_moved(touch);
}

void Touches::end(const Touch& touch) {
  // With the claims emptied first, a handler that starts a new touch does not alter the list being
  // walked.
  for (const auto& entry : std::exchange(claims_, {}))
    if (entry->node) entry->listener.on_ended(touch);
}

void Touches::cancel() {
  for (const auto& entry : std::exchange(claims_, {}))
    if (entry->node) entry->listener.on_cancelled();
}

}  // namespace platform
