#pragma once
// The nodes' timers. Timers that fall due within one frame fire in the order they fall due; one
// cancelled by an earlier callback of that frame does not fire.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Node;

// Gets the seconds since its previous call.
using TimerCallback = std::function<void(float)>;

class Timers {
 public:
  void start(Node* node, TimerCallback callback, double interval, bool repeat, std::string name);
  void cancel(const Node* node, std::string_view name);
  void cancel_all(const Node* node);
  std::vector<std::string> names(const Node* node) const;
  void step(double dt);

 private:
  struct Timer {
    Node* node;
    std::string name;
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
  Timer* find(const Node* node, std::string_view name) const;
  void compact();

  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<Due> due_;
  std::uint64_t next_order_ = 0;
  bool stepping_ = false;
};

}  // namespace platform
