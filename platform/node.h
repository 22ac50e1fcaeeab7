#pragma once
// A node of the scene graph. Parents own their children; the game keeps plain pointers to the
// nodes it added, which stay valid until the scene is released.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/actions.h"
#include "platform/geometry.h"
#include "platform/timers.h"
#include "platform/touch.h"

namespace platform {

class Engine;

enum class NodeKind {
  kNode,
  kScene,
  kLayer,
  kPicture,
  kText,
  kButtonRow,
  kImageButton,
  kParticles
};

class Node {
 public:
  explicit Node(NodeKind kind = NodeKind::kNode);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // Takes the node's actions, timers and touch listeners with it.
  virtual ~Node();

  NodeKind kind() const { return kind_; }

  template <class T>
  T* add_child(std::unique_ptr<T> child, int depth = 0) {
    T* added = child.get();
    adopt(std::move(child), depth);
    return added;
  }
  // Releases the child with everything under it.
  void remove_child(const Node* child);
  // In drawing order: by depth, then by arrival.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  void set_depth(int depth);
  int depth() const { return depth_; }
  std::uint64_t arrival() const { return arrival_; }

  void set_position(Vec2 position) { position_ = position; }
  Vec2 position() const { return position_; }
  void set_scale(float x, float y) { scale_x_ = x, scale_y_ = y; }
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  // Degrees, clockwise.
  void set_rotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  void set_opacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t opacity() const { return opacity_; }
  void set_color(Color color) { color_ = color; }
  Color color() const { return color_; }
  void set_visible(bool visible) { visible_ = visible; }
  bool is_visible() const { return visible_; }
  Size content_size() const { return content_size_; }

  // From the node's own space, whose origin is its content's bottom-left corner.
  Transform to_parent() const;
  Transform to_screen() const;
  // The content rectangle in the parent's space.
  Rect bounding_box() const { return to_parent().bounds(content_size_); }

  void run_action(ActionPtr action);
  void stop_actions(int tag);
  std::vector<std::string> action_names() const;

  // A timer is known by its name. Starting one that already runs keeps its phase and only sets
  // its interval. The first call comes one interval after the start.
  void start_timer(TimerCallback callback, double interval, std::string name);
  void start_timer_once(TimerCallback callback, double delay, std::string name);
  void cancel_timer(std::string_view name);
  std::vector<std::string> timer_names() const;

  TouchListener* add_touch_listener(TouchListener listener);

  // Part of a scene that the director has entered. Only running nodes advance their actions and
  // timers.
  bool is_running() const { return running_; }
  virtual void on_enter();

 protected:
  void set_content_size(Size size) { content_size_ = size; }
  // Most nodes are placed by their centre; those that fill the screen, by their corner.
  void place_by_corner() { centred_ = false; }
  Engine& engine() const { return engine_; }

 private:
  void adopt(std::unique_ptr<Node> child, int depth);
  void insert_in_drawing_order(std::unique_ptr<Node> child);
  std::unique_ptr<Node> take_child(const Node* child);

  Engine& engine_;
  NodeKind kind_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Vec2 position_;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  float rotation_ = 0.0f;
  std::uint8_t opacity_ = 255;
  Color color_;
  bool visible_ = true;
  bool running_ = false;
  bool centred_ = true;
  int depth_ = 0;
  std::uint64_t arrival_ = 0;
  Size content_size_;
};

}  // namespace platform
