/*
 * Holds the timers of nodes, known by node and name, and fires them as frames are stepped. Each
 * step collects what falls due, calls it in order of time, and queues a repeating timer again if
 * its next call fits in the same frame. Since callbacks can cancel timers, even their own, records
 * stay in place until the loop is over and are erased together.
 */
#include "platform/timers.h"

#include <algorithm>

#include "platform/frame_time.h"
#include "platform/node.h"

namespace platform {

namespace {
// The heap's order: the timer due first, then the one started first, comes out on top.
constexpr auto kLater = [](const auto& a, const auto& b) {
  // Reversed on purpose, as the standard heap functions put the greatest element on top.
  return a.at != b.at ? a.at > b.at : a.order > b.order;
};
}  // namespace

Timers::Timer* Timers::find(const Node* node, std::string_view name) const {
  for (const auto& t : timers_)
    if (t->alive && t->node == node && t->name == name) return t.get();
  return nullptr;
}

void Timers::start(Node* node, TimerCallback callback, double interval, bool repeat,
                   std::string name) {
  // A negative interval becomes 0, which means a call in each frame.
  if (interval < 0) interval = 0;
  // Only a live timer counts as existing. One cancelled earlier in the same step is ignored, and a
  // new timer starts with its phase at 0.
  if (Timer* existing = find(node, name)) {
    // Same callback again: one timer, new interval, phase kept.
    existing->interval = interval;
    return;
  }
  auto timer = std::make_unique<Timer>();
  timer->node = node;
  timer->name = std::move(name);
  timer->callback = std::move(callback);
  timer->interval = interval;
  timer->repeat = repeat;
  timer->order = next_order_++;
  timers_.push_back(std::move(timer));
}

void Timers::cancel(const Node* node, std::string_view name) {
  if (Timer* t = find(node, name)) t->alive = false;
  if (!stepping_) compact();
}

void Timers::cancel_all(const Node* node) {
  // Removing a node from within a callback ends up here. Its timers stay allocated but dead, so
  // the step neither calls them nor touches the node again.
  for (auto& t : timers_)
    if (t->node == node) t->alive = false;
  if (!stepping_) compact();
}

std::vector<std::string> Timers::names(const Node* node) const {
  std::vector<std::string> out;
  for (const auto& t : timers_)
    if (t->alive && t->node == node) out.push_back(t->name);
  return out;
}

void Timers::step(double dt) {
  stepping_ = true;
  const std::size_t n = timers_.size();  // timers started by callbacks count from the next frame
  due_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    Timer* t = timers_[i].get();
    if (!t->alive || !t->node->is_running()) continue;
    const double at = t->interval - t->elapsed;
    if (at <= dt + kTimeEpsilon) {
      // An overdue timer counts as due at the start of the frame, so it never sorts by a negative
      // time.
      due_.push_back({std::max(at, 0.0), t->order, t});
      std::push_heap(due_.begin(), due_.end(), kLater);
    }
    t->elapsed += dt;  // corrected below for those that fire
  }
  while (!due_.empty()) {
    std::pop_heap(due_.begin(), due_.end(), kLater);
    const Due d = due_.back();
    due_.pop_back();
    Timer* t = d.timer;
    // An earlier callback in this frame may have cancelled it after it was queued.
    if (!t->alive) continue;
    // Replaces the full dt added above with the time since this call: due 0.01 into a frame of
    // 0.05, the timer carries 0.04 forward.
    t->elapsed = dt - d.at;
    if (!t->repeat) t->alive = false;
    // An every-frame timer's previous call was a frame ago.
    t->callback(static_cast<float>(t->interval > kTimeEpsilon ? t->interval : dt));
    // Checked again because the callback may have cancelled its own timer. It may also have
    // changed the interval, and the next due time uses the new one.
    if (t->alive && t->repeat) {
      const double next = d.at + t->interval;
      // Without the lower limit a timer of interval 0 would be due again at the same moment,
      // without end. The tolerance on dt keeps a call that rounding puts just past the frame's end
      // in this frame.
      if (t->interval > kTimeEpsilon && next <= dt + kTimeEpsilon) {
        due_.push_back({next, t->order, t});
        std::push_heap(due_.begin(), due_.end(), kLater);
      }
    }
  }
  stepping_ = false;
  compact();
}

void Timers::compact() {
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return !t->alive; });
}

}  // namespace platform
