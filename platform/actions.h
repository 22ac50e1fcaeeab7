#pragma once
// Timed changes of a node. Running an action changes nothing until the next
// frame's action step; a sequence hands its leftover time to the next step so
// long timelines land on the expected frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Node;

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
  void set_tag(int tag) { tag_ = tag; }

 private:
  int tag_ = -1;
};

using ActionPtr = std::unique_ptr<Action>;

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
class Actions {
 public:
  void run(Node* target, ActionPtr action);
  void stop_all(const Node* target);
  void stop_tagged(const Node* target, int tag);
  void step(double dt);
  std::vector<std::string> names(const Node* target) const;

 private:
  struct Entry {
    Node* target;
    ActionPtr action;
    bool begun = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
