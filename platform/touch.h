#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 start;
  Vec2 previous;
  Vec2 getLocation() const { return location; }
};

struct Event {};

// One-by-one touch listener. Moved and ended reach it only for touches its
// began handler claimed.
class TouchListener {
 public:
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool swallowsTouches() const { return swallow_; }
  static std::unique_ptr<TouchListener> create() { return std::make_unique<TouchListener>(); }

 private:
  friend class EventDispatcher;
  Node* node_ = nullptr;
  bool swallow_ = false;
  bool alive_ = true;
  std::uint64_t order_ = 0;
  std::vector<int> claimed_;
};

class Scene;

class EventDispatcher {
 public:
  // The listener hears touches in the drawing order of its node: what is drawn
  // on top hears first.
  TouchListener* addListenerWithSceneGraphPriority(std::unique_ptr<TouchListener> listener,
                                                   Node* node);
  void removeListener(TouchListener* listener);
  void removeListenersFor(const Node* node);
  std::size_t listenerCount(const Node* node) const;

  void touchBegan(Scene* scene, Touch& touch);
  void touchMoved(Touch& touch);
  void touchEnded(Touch& touch);
  // Forgets every claim, as when a transition swallows the rest of a touch.
  void dropClaims();

 private:
  std::vector<TouchListener*> claimants(int touch_id) const;
  void compact();
  std::vector<std::unique_ptr<TouchListener>> listeners_;
  std::uint64_t next_order_ = 0;
  int dispatching_ = 0;
};

}  // namespace platform
