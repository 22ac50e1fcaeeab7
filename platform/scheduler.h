#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace platform {

// Node timers. Timers that fall due within one frame fire in the order they
// fall due; one cancelled by an earlier callback of that frame does not fire.
class Scheduler {
 public:
  void start(Node* node, TimerCallback callback, double interval, bool repeat, std::string key);
  void cancel(const Node* node, std::string_view key);
  void cancelAll(const Node* node);
  bool isScheduled(const Node* node, std::string_view key) const;
  std::vector<std::string> names(const Node* node) const;
  void step(double dt);
  std::size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    Node* node;
    std::string key;
    TimerCallback callback;
    double interval;
    bool repeat;
    double elapsed = 0;  // since the last call, or since the start
    bool alive = true;
    std::uint64_t order;
  };
  struct Due {
    double at;
    std::uint64_t order;
    Timer* timer;
  };
  Timer* find(const Node* node, std::string_view key) const;
  void compact();

  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<Due> due_;
  std::uint64_t next_order_ = 0;
  bool stepping_ = false;
};

}  // namespace platform
