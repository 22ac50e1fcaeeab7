/*
 * Keeps the node tree in drawing order and passes actions, timers and touch listeners to the
 * engine, with the node itself as the key. A node binds to the current engine when constructed, so
 * one must exist by then. Adding a child sets its parent, depth and arrival number, sorts it in
 * and, if the parent already runs, enters it.
 */
#include "platform/node.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"

namespace platform {

Node::Node(NodeKind kind) : engine_(Engine::current()), kind_(kind) {}

Node::~Node() {
  // Timers keep plain node pointers, so they must be cancelled before the node is gone. The
  // children are destroyed after this body and do the same for themselves.
  engine_.actions().stop_all(this);
  engine_.timers().cancel_all(this);
  engine_.touches().remove_listeners(this);
}

void Node::adopt(std::unique_ptr<Node> child, int depth) {
  Node& added = *child;
  added.parent_ = this;
  added.depth_ = depth;
  // Depth and arrival have to be set before the insert, which sorts by them.
  added.arrival_ = engine_.next_arrival();
  insert_in_drawing_order(std::move(child));
  if (running_) added.on_enter();
}

void Node::insert_in_drawing_order(std::unique_ptr<Node> child) {
  const auto rank = [](const std::unique_ptr<Node>& n) {
    return std::pair(n->depth_, n->arrival_);
  };
  // Depth counts first and arrival breaks ties: with (0, 1), (0, 2) and (5, 3) present, (0, 4)
  // goes between the last two.
  const auto at = std::ranges::upper_bound(children_, rank(child), {}, rank);
  children_.insert(at, std::move(child));
}

std::unique_ptr<Node> Node::take_child(const Node* child) {
  const auto at = std::ranges::find(children_, child, &std::unique_ptr<Node>::get);
  if (at == children_.end()) return nullptr;
  std::unique_ptr<Node> taken = std::move(*at);
  children_.erase(at);
  return taken;
}

// The returned owner is dropped at once, which destroys the child. A pointer that isn't a child of
// this node changes nothing.
void Node::remove_child(const Node* child) { take_child(child); }

void Node::set_depth(int depth) {
  depth_ = depth;
  // The node is taken out before it is sorted in again, and its arrival number stays. Among
  // siblings of the same new depth it therefore ranks by when it was added, not by when its depth
  // changed.
  if (parent_) parent_->insert_in_drawing_order(parent_->take_child(this));
}

Transform Node::to_parent() const {
  // Scaling and turning leave this point fixed, and position_ says where it lands in the parent.
  const Vec2 pivot = centred_ ? Vec2{content_size_.width / 2, content_size_.height / 2} : Vec2{};
  return Transform::place(pivot, scale_x_, scale_y_, rotation_, position_);
}

Transform Node::to_screen() const {
  return parent_ ? to_parent().then(parent_->to_screen()) : to_parent();
}

void Node::run_action(ActionPtr action) { engine_.actions().run(this, std::move(action)); }
void Node::stop_actions(int tag) { engine_.actions().stop_tagged(this, tag); }
std::vector<std::string> Node::action_names() const { return engine_.actions().names(this); }

void Node::start_timer(TimerCallback callback, double interval, std::string name) {
  engine_.timers().start(this, std::move(callback), interval, /*repeat=*/true, std::move(name));
}
void Node::start_timer_once(TimerCallback callback, double delay, std::string name) {
  engine_.timers().start(this, std::move(callback), delay, /*repeat=*/false, std::move(name));
}
void Node::cancel_timer(std::string_view name) { engine_.timers().cancel(this, name); }
std::vector<std::string> Node::timer_names() const { return engine_.timers().names(this); }

TouchListener* Node::add_touch_listener(TouchListener listener) {
  return engine_.touches().add_listener(this, std::move(listener));
}

void Node::on_enter() {
  // Set before the children are visited, so that adopt enters nodes added meanwhile. The check
  // below then skips those, as well as children that an insert has shifted to a later index.
  running_ = true;
  // By index: a child's enter step may add nodes.
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (!children_[i]->running_) children_[i]->on_enter();
}

}  // namespace platform
