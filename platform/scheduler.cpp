/*
 * Counts node timers forward by frame steps and calls those that fall due. A step first gathers
 * the due timers in a heap, then fires them in order of due time, putting a repeating one back
 * while it falls due again within the same frame. Callbacks may start and cancel timers: cancelled
 * ones are marked dead during the step and erased at its end.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double kEpsilon = 1e-6;

// The standard heap keeps the greatest element on top, so "greater" here means later, and the
// earliest timer comes out first. Equal times go by order of starting.
bool later(const auto& a, const auto& b) {
  if (a.at != b.at) return a.at > b.at;
  return a.order > b.order;
}
}  // namespace

// Dead timers are passed over, so a key cancelled within a step can be started afresh at once.
Scheduler::Timer* Scheduler::find(const Node* node, std::string_view key) const {
  for (const auto& t : timers_)
    if (t->alive && t->node == node && t->key == key) return t.get();
  return nullptr;
}

void Scheduler::start(Node* node, TimerCallback callback, double interval, bool repeat,
                      std::string key) {
  if (interval < 0) interval = 0;
  // The callback and repeat flag just passed in are dropped; the running timer keeps its own.
  if (Timer* existing = find(node, key)) {
    // Same callback again: one timer, new interval, phase kept.
    existing->interval = interval;
    return;
  }
  auto timer = std::make_unique<Timer>();
  timer->node = node;
  timer->key = std::move(key);
  timer->callback = std::move(callback);
  timer->interval = interval;
  timer->repeat = repeat;
  timer->order = next_order_++;
  timers_.push_back(std::move(timer));
}

void Scheduler::cancel(const Node* node, std::string_view key) {
  if (Timer* t = find(node, key)) t->alive = false;
  if (!stepping_) compact();
}

void Scheduler::cancelAll(const Node* node) {
  for (auto& t : timers_)
    if (t->node == node) t->alive = false;
  if (!stepping_) compact();
}

bool Scheduler::isScheduled(const Node* node, std::string_view key) const {
  return find(node, key) != nullptr;
}

std::vector<std::string> Scheduler::names(const Node* node) const {
  std::vector<std::string> out;
  for (const auto& t : timers_)
    if (t->alive && t->node == node) out.push_back(t->key);
  return out;
}

void Scheduler::step(double dt) {
  // While this is set, cancelling only marks. Erasing would leave dangling pointers in due_ and
  // could destroy a callback while it runs.
  stepping_ = true;
  const std::size_t n = timers_.size();  // timers started by callbacks count from the next frame
  due_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    Timer* t = timers_[i].get();
    if (!t->alive || !t->node->isRunning()) continue;
    // The time from the start of this frame until the timer is due. It is negative if the interval
    // was cut below what has elapsed, say to 0.5 after 0.8; the clamp then makes it due at 0.
    const double at = t->interval - t->elapsed;
    if (at <= dt + kEpsilon) {
      due_.push_back({std::max(at, 0.0), t->order, t});
      std::push_heap(due_.begin(), due_.end(), [](auto& a, auto& b) { return later(a, b); });
    }
    t->elapsed += dt;  // corrected below for those that fire
  }
  while (!due_.empty()) {
    std::pop_heap(due_.begin(), due_.end(), [](auto& a, auto& b) { return later(a, b); });
    const Due d = due_.back();
    due_.pop_back();
    Timer* t = d.timer;
    if (!t->alive) continue;
    // What is left of the frame after the due time. With interval 0.2, elapsed 0.1 and dt 0.5,
    // calls fall at 0.1, 0.3 and 0.5 and leave 0.4, 0.2 and 0.
    t->elapsed = dt - d.at;
    // Marked before the call, so that the callback can start a new timer under the same key.
    if (!t->repeat) t->alive = false;
    // An every-frame timer's previous call was a frame ago.
    t->callback(static_cast<float>(t->interval > kEpsilon ? t->interval : dt));
    if (t->alive && t->repeat) {
      const double next = d.at + t->interval;
      // A timer with an interval near 0 fires once a frame; put back here, it would keep the loop
      // from ending.
      if (t->interval > kEpsilon && next <= dt + kEpsilon) {
        due_.push_back({next, t->order, t});
        std::push_heap(due_.begin(), due_.end(), [](auto& a, auto& b) { return later(a, b); });
      }
    }
  }
  stepping_ = false;
  compact();
}

void Scheduler::compact() {
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return !t->alive; });
}

}  // namespace platform
