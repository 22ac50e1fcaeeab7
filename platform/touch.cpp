#include "platform/touch.h"

#include <algorithm>
#include <unordered_map>

#include "platform/node.h"

namespace platform {

TouchListener* EventDispatcher::addListenerWithSceneGraphPriority(
    std::unique_ptr<TouchListener> listener, Node* node) {
  if (!listener || !node) return nullptr;
  listener->node_ = node;
  listener->order_ = next_order_++;
  TouchListener* raw = listener.get();
  listeners_.push_back(std::move(listener));
  return raw;
}

void EventDispatcher::removeListener(TouchListener* listener) {
  for (auto& l : listeners_)
    if (l.get() == listener) l->alive_ = false;
  if (dispatching_ == 0) compact();
}

void EventDispatcher::removeListenersFor(const Node* node) {
  for (auto& l : listeners_)
    if (l->node_ == node) l->alive_ = false;
  if (dispatching_ == 0) compact();
}

std::size_t EventDispatcher::listenerCount(const Node* node) const {
  return static_cast<std::size_t>(std::count_if(
      listeners_.begin(), listeners_.end(),
      [node](const std::unique_ptr<TouchListener>& l) { return l->alive_ && l->node_ == node; }));
}

void EventDispatcher::touchBegan(Scene* scene, Touch& touch) {
  if (!scene) return;
  // Drawing order of the running scene: a node draws before its children,
  // children by depth then arrival.
  std::unordered_map<const Node*, std::size_t> rank;
  std::size_t next = 0;
  auto visit = [&](auto&& self, const Node* n) -> void {
    rank[n] = next++;
    for (const auto& c : n->children()) self(self, c.get());
  };
  visit(visit, scene);

  std::vector<TouchListener*> candidates;
  for (auto& l : listeners_) {
    if (!l->alive_ || !l->onTouchBegan) continue;
    if (!rank.contains(l->node_) || !l->node_->isRunning() || !l->node_->isShown()) continue;
    candidates.push_back(l.get());
  }
  std::stable_sort(candidates.begin(), candidates.end(), [&](TouchListener* a, TouchListener* b) {
    const auto ra = rank[a->node_], rb = rank[b->node_];
    if (ra != rb) return ra > rb;
    return a->order_ > b->order_;
  });
  ++dispatching_;
  Event event;
  for (TouchListener* l : candidates) {
    if (!l->alive_) continue;
    if (l->onTouchBegan(&touch, &event)) {
      l->claimed_.push_back(touch.id);
      if (l->swallow_) break;
    }
  }
  --dispatching_;
  if (dispatching_ == 0) compact();
}

std::vector<TouchListener*> EventDispatcher::claimants(int touch_id) const {
  std::vector<TouchListener*> out;
  for (const auto& l : listeners_)
    if (l->alive_ &&
        std::find(l->claimed_.begin(), l->claimed_.end(), touch_id) != l->claimed_.end())
      out.push_back(l.get());
  return out;
}

void EventDispatcher::touchMoved(Touch& touch) {
  ++dispatching_;
  Event event;
  for (TouchListener* l : claimants(touch.id))
    if (l->alive_ && l->onTouchMoved) l->onTouchMoved(&touch, &event);
  --dispatching_;
  if (dispatching_ == 0) compact();
}

void EventDispatcher::touchEnded(Touch& touch) {
  ++dispatching_;
  Event event;
  for (TouchListener* l : claimants(touch.id)) {
    std::erase(l->claimed_, touch.id);
    if (l->alive_ && l->onTouchEnded) l->onTouchEnded(&touch, &event);
  }
  --dispatching_;
  if (dispatching_ == 0) compact();
}

void EventDispatcher::dropClaims() {
  for (auto& l : listeners_) l->claimed_.clear();
}

void EventDispatcher::compact() {
  std::erase_if(listeners_, [](const std::unique_ptr<TouchListener>& l) { return !l->alive_; });
}

}  // namespace platform
