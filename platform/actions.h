#pragma once
// Timed changes of a node. Running an action changes nothing until the next
// frame's action step; a sequence hands its leftover time to the next step so
// long timelines land on the expected frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Node;
struct PictureAsset;

class Action {
 public:
  virtual ~Action() = default;
  // Advances by dt seconds. Returns true once finished; dt then holds the
  // time left over after the finish.
  virtual bool step(Node& target, double& dt) = 0;
  // Takes the starting values from the node; step() does it too when needed.
  virtual void begin(Node& target) = 0;
  // Back to the unstarted state, for repeats.
  virtual void reset() = 0;
  virtual const char* name() const = 0;
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 private:
  int tag_ = -1;
};

using ActionPtr = std::unique_ptr<Action>;

// An action of fixed duration that maps elapsed time onto 0..1.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
  bool step(Node& target, double& dt) final;
  void begin(Node& target) final;
  void reset() final { elapsed_ = 0, started_ = false; }
  double duration() const { return duration_; }

 protected:
  virtual void start(Node&) {}
  virtual void update(Node& target, double t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
  bool started_ = false;
};

ActionPtr delay(double seconds);
// Move-to and jump-to take their change when they start and add it step by
// step, so two of them on one node add up.
ActionPtr move_to(double seconds, Vec2 target);
ActionPtr jump_to(double seconds, Vec2 target, float height, int hops);
ActionPtr scale_to(double seconds, float factor);
ActionPtr scale_to(double seconds, float sx, float sy);
ActionPtr rotate_by(double seconds, float degrees);
ActionPtr fade_out(double seconds);
ActionPtr tint_to(double seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b);
ActionPtr tint_by(double seconds, int dr, int dg, int db);
// Shows each picture file for seconds_per_frame, once through.
ActionPtr frame_animation(const std::vector<std::string>& files, double seconds_per_frame);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr parallel(std::vector<ActionPtr> actions);
ActionPtr repeat_forever(ActionPtr action);

template <class... A>
ActionPtr sequence(ActionPtr first, A... rest) {
  std::vector<ActionPtr> list;
  list.push_back(std::move(first));
  (list.push_back(std::move(rest)), ...);
  return sequence(std::move(list));
}

template <class... A>
ActionPtr parallel(ActionPtr first, A... rest) {
  std::vector<ActionPtr> list;
  list.push_back(std::move(first));
  (list.push_back(std::move(rest)), ...);
  return parallel(std::move(list));
}

// Keeps every running action in the order it was started.
class ActionManager {
 public:
  void add(Node* target, ActionPtr action);
  void removeAll(const Node* target);
  void removeByTag(const Node* target, int tag, bool every);
  void step(double dt);
  std::size_t count(const Node* target) const;
  std::vector<std::string> names(const Node* target) const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Node* target;
    ActionPtr action;
    bool alive;
    bool begun = false;
  };
  void compact();
  std::vector<Entry> entries_;
  bool stepping_ = false;
};

}  // namespace platform
