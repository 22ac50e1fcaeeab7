#pragma once
// The scene graph. Parents own their children; the game keeps plain pointers to
// the nodes it added, which stay valid until the scene is released.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Action;
class Engine;
struct PictureAsset;

enum class NodeKind { Node, Scene, Layer, Picture, Text, ButtonRow, ImageButton, Particles };
const char* kind_name(NodeKind kind);

// Timer callbacks get the seconds since their previous call.
using TimerCallback = std::function<void(float)>;

class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  NodeKind kind() const { return kind_; }

  // --- tree -----------------------------------------------------------------
  template <class T>
  T* addChild(std::unique_ptr<T> child, int depth = 0) {
    T* raw = child.get();
    adopt(std::unique_ptr<Node>(std::move(child)), depth);
    return raw;
  }
  // Releases the child with everything under it.
  void removeChild(Node* child);
  Node* parent() const { return parent_; }
  // Children in drawing order: by depth, then by arrival.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  void setLocalZOrder(int depth);
  int localZOrder() const { return depth_; }
  std::uint64_t arrival() const { return arrival_; }

  // --- geometry -------------------------------------------------------------
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 position() const { return position_; }
  void setScale(float s) { scale_x_ = s, scale_y_ = s; }
  void setScale(float sx, float sy) { scale_x_ = sx, scale_y_ = sy; }
  void setScaleX(float s) { scale_x_ = s; }
  void setScaleY(float s) { scale_y_ = s; }
  float scaleX() const { return scale_x_; }
  float scaleY() const { return scale_y_; }
  // Degrees, clockwise.
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  void setOpacity(std::uint8_t o) { opacity_ = o; }
  std::uint8_t opacity() const { return opacity_; }
  void setColor(Color3 c) { color_ = c; }
  Color3 color() const { return color_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  Size contentSize() const { return content_size_; }
  Vec2 anchor() const { return anchor_; }

  // The content rectangle taken through this node's position, scale and
  // rotation into its parent's space, as an axis-aligned rectangle.
  Rect boundingBox() const;
  Vec2 toNodeSpace(Vec2 world) const;
  Vec2 toWorldSpace(Vec2 local) const;
  // Visible itself and through every ancestor.
  bool isShown() const;

  // --- actions --------------------------------------------------------------
  void runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopActionByTag(int tag);   // the first one started with the tag
  void stopActionsByTag(int tag);  // every one with the tag
  std::size_t runningActionCount() const;
  std::vector<std::string> runningActionNames() const;

  // --- timers, keyed by the callback's name -----------------------------------
  void scheduleOnce(TimerCallback callback, double delay, std::string key);
  // Repeating; first call one interval after the start. Starting a key that
  // already runs keeps the one timer and its phase and only sets the interval.
  void schedule(TimerCallback callback, double interval, std::string key);
  void unschedule(std::string_view key);
  bool isScheduled(std::string_view key) const;
  std::vector<std::string> timerNames() const;

  // --- lifecycle --------------------------------------------------------------
  // Running: part of a scene that the director has entered. Only running nodes
  // advance their actions and timers and hear touches.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();

 protected:
  explicit Node(NodeKind kind);
  void setContentSize(Size s) { content_size_ = s; }
  void setAnchor(Vec2 a) { anchor_ = a; }
  Engine& engine() const { return *engine_; }

 private:
  void adopt(std::unique_ptr<Node> child, int depth);
  void insertSorted(std::unique_ptr<Node> child);

  Engine* engine_;
  NodeKind kind_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Vec2 position_;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  float rotation_ = 0.0f;
  std::uint8_t opacity_ = 255;
  Color3 color_;
  bool visible_ = true;
  bool running_ = false;
  int depth_ = 0;
  std::uint64_t arrival_ = 0;
  Size content_size_;
  Vec2 anchor_{0.5f, 0.5f};
};

class Scene : public Node {
 public:
  explicit Scene(std::string name = {});
  static std::unique_ptr<Scene> create(std::string name = {}) {
    return std::make_unique<Scene>(std::move(name));
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// A screen's layer. init() is the build step; its base version is the engine's
// own set-up, which a screen's override runs first.
class Layer : public Node {
 public:
  Layer();
  virtual bool init();
};

// Allocates, constructs and builds a layer; null when either fails, so the
// caller can keep what it has.
template <class T>
std::unique_ptr<T> create_layer() {
  std::unique_ptr<T> layer;
  try {
    layer = std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  if (!layer->init()) return nullptr;
  return layer;
}

// A scene whose only child is a new layer of T; null when the layer could not
// be made, so nobody replaces a screen with nothing.
template <class T>
std::unique_ptr<Scene> create_scene_with_layer(std::string name) {
  std::unique_ptr<T> layer = T::create();
  if (!layer) return nullptr;
  auto scene = Scene::create(std::move(name));
  scene->addChild(std::move(layer), 0);
  return scene;
}

class Picture : public Node {
 public:
  explicit Picture(std::string_view file);
  static std::unique_ptr<Picture> create(std::string_view file) {
    return std::make_unique<Picture>(file);
  }
  void setPicture(std::string_view file);
  void setPicture(const PictureAsset& asset);
  const std::string& file() const;

 private:
  const PictureAsset* asset_;
};

enum class HAlign { Center, Left, Right };
enum class VAlign { Center, Top, Bottom };

// A TrueType text node. Its size is an estimate from the font size, since the
// headless engine rasterises nothing.
class Text : public Node {
 public:
  Text(std::string text, std::string font_file, float font_size);
  Text(std::string text, std::string font_file, float font_size, Size dimensions, HAlign h,
       VAlign v);
  static std::unique_ptr<Text> create(std::string text, std::string font_file, float font_size) {
    return std::make_unique<Text>(std::move(text), std::move(font_file), font_size);
  }
  void setText(std::string text);
  const std::string& text() const { return text_; }
  const std::string& fontFile() const { return font_file_; }
  float fontSize() const { return font_size_; }
  Size dimensions() const { return dimensions_; }
  HAlign hAlign() const { return h_align_; }
  VAlign vAlign() const { return v_align_; }

 private:
  void measure();
  std::string text_;
  std::string font_file_;
  float font_size_;
  Size dimensions_;
  HAlign h_align_ = HAlign::Center;
  VAlign v_align_ = VAlign::Center;
};

class Particles : public Node {
 public:
  explicit Particles(std::string definition_file);
  static std::unique_ptr<Particles> create(std::string definition_file) {
    return std::make_unique<Particles>(std::move(definition_file));
  }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

class ImageButton : public Node {
 public:
  ImageButton(std::string_view normal_file, std::string_view pressed_file,
              std::function<void()> callback);
  static std::unique_ptr<ImageButton> create(std::string_view normal_file,
                                             std::string_view pressed_file,
                                             std::function<void()> callback) {
    return std::make_unique<ImageButton>(normal_file, pressed_file, std::move(callback));
  }
  void setNormalPicture(std::unique_ptr<Picture> picture);
  Picture* normalPicture() const { return normal_; }
  Picture* pressedPicture() const { return pressed_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isPressed() const { return pressed_state_; }
  void setPressed(bool pressed);
  void activate();

 private:
  void showPictures();
  Picture* normal_ = nullptr;
  Picture* pressed_ = nullptr;
  std::function<void()> callback_;
  bool enabled_ = true;
  bool pressed_state_ = false;
};

// Image buttons side by side around the row's position. The row claims a touch
// only on a shown, enabled button, so taps elsewhere reach what lies below.
class ButtonRow : public Node {
 public:
  explicit ButtonRow(std::vector<std::unique_ptr<ImageButton>> buttons);
  static std::unique_ptr<ButtonRow> create(std::vector<std::unique_ptr<ImageButton>> buttons) {
    return std::make_unique<ButtonRow>(std::move(buttons));
  }
  template <class... B>
  static std::unique_ptr<ButtonRow> create(std::unique_ptr<B>... buttons) {
    std::vector<std::unique_ptr<ImageButton>> list;
    (list.push_back(std::move(buttons)), ...);
    return create(std::move(list));
  }
  void alignHorizontally(float padding);

 private:
  ImageButton* buttonAt(Vec2 world) const;
  ImageButton* held_ = nullptr;
};

}  // namespace platform
