#include "platform/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/actions.h"
#include "platform/assets.h"
#include "platform/engine.h"

namespace platform {

namespace {
// Rotation is clockwise in degrees; work in double so a full turn lands back
// on the exact box.
struct Turn {
  double c, s;
  explicit Turn(float degrees) {
    const double r = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const double m = std::fmod(static_cast<double>(degrees), 360.0);
    if (m == 0.0) {
      c = 1, s = 0;
    } else {
      c = std::cos(r), s = std::sin(r);
    }
  }
};
}  // namespace

const char* kind_name(NodeKind kind) {
  switch (kind) {
    case NodeKind::Node: return "node";
    case NodeKind::Scene: return "scene";
    case NodeKind::Layer: return "layer";
    case NodeKind::Picture: return "picture";
    case NodeKind::Text: return "text";
    case NodeKind::ButtonRow: return "button row";
    case NodeKind::ImageButton: return "image button";
    case NodeKind::Particles: return "particles";
  }
  return "node";
}

Node::Node() : Node(NodeKind::Node) {}

Node::Node(NodeKind kind) : engine_(Engine::current()), kind_(kind) {
  assert(engine_ && "nodes are made while an engine runs");
}

Node::~Node() {
  // Children first, so each forgets its own timers and listeners while the
  // engine still knows them.
  children_.clear();
  engine_->forget(this);
}

void Node::adopt(std::unique_ptr<Node> child, int depth) {
  if (!child || child->parent_) return;
  child->parent_ = this;
  child->depth_ = depth;
  child->arrival_ = engine_->nextArrival();
  Node* raw = child.get();
  insertSorted(std::move(child));
  if (running_) raw->onEnter();
}

void Node::insertSorted(std::unique_ptr<Node> child) {
  auto at = std::upper_bound(children_.begin(), children_.end(), child,
                             [](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
                               if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
                               return a->arrival_ < b->arrival_;
                             });
  children_.insert(at, std::move(child));
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& n) { return n.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<Node> gone = std::move(*it);
  children_.erase(it);
  if (gone->running_) gone->onExit();
}

void Node::setLocalZOrder(int depth) {
  if (depth == depth_) return;
  if (!parent_) {
    depth_ = depth;
    return;
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  depth_ = depth;
  parent_->insertSorted(std::move(self));
}

Rect Node::boundingBox() const {
  const double w = content_size_.width, h = content_size_.height;
  const double x0 = -static_cast<double>(anchor_.x) * w, y0 = -static_cast<double>(anchor_.y) * h;
  const double corners[4][2] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
  const Turn turn(rotation_);
  double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  for (int i = 0; i < 4; ++i) {
    const double sx = corners[i][0] * scale_x_, sy = corners[i][1] * scale_y_;
    // Clockwise rotation in a y-up space.
    const double rx = sx * turn.c + sy * turn.s + position_.x;
    const double ry = -sx * turn.s + sy * turn.c + position_.y;
    if (i == 0 || rx < min_x) min_x = rx;
    if (i == 0 || rx > max_x) max_x = rx;
    if (i == 0 || ry < min_y) min_y = ry;
    if (i == 0 || ry > max_y) max_y = ry;
  }
  return {static_cast<float>(min_x), static_cast<float>(min_y), static_cast<float>(max_x - min_x),
          static_cast<float>(max_y - min_y)};
}

Vec2 Node::toNodeSpace(Vec2 world) const {
  const Vec2 p = parent_ ? parent_->toNodeSpace(world) : world;
  const double dx = static_cast<double>(p.x) - position_.x;
  const double dy = static_cast<double>(p.y) - position_.y;
  const Turn turn(rotation_);
  const double ux = dx * turn.c - dy * turn.s;
  const double uy = dx * turn.s + dy * turn.c;
  const double lx = scale_x_ != 0 ? ux / scale_x_ : 0.0;
  const double ly = scale_y_ != 0 ? uy / scale_y_ : 0.0;
  return {static_cast<float>(lx + static_cast<double>(anchor_.x) * content_size_.width),
          static_cast<float>(ly + static_cast<double>(anchor_.y) * content_size_.height)};
}

Vec2 Node::toWorldSpace(Vec2 local) const {
  const double sx =
      (static_cast<double>(local.x) - static_cast<double>(anchor_.x) * content_size_.width) *
      scale_x_;
  const double sy =
      (static_cast<double>(local.y) - static_cast<double>(anchor_.y) * content_size_.height) *
      scale_y_;
  const Turn turn(rotation_);
  const Vec2 in_parent{static_cast<float>(sx * turn.c + sy * turn.s + position_.x),
                       static_cast<float>(-sx * turn.s + sy * turn.c + position_.y)};
  return parent_ ? parent_->toWorldSpace(in_parent) : in_parent;
}

bool Node::isShown() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

void Node::runAction(std::unique_ptr<Action> action) {
  if (action) engine_->actions().add(this, std::move(action));
}
void Node::stopAllActions() { engine_->actions().removeAll(this); }
void Node::stopActionByTag(int tag) { engine_->actions().removeByTag(this, tag, false); }
void Node::stopActionsByTag(int tag) { engine_->actions().removeByTag(this, tag, true); }
std::size_t Node::runningActionCount() const { return engine_->actions().count(this); }
std::vector<std::string> Node::runningActionNames() const { return engine_->actions().names(this); }

void Node::scheduleOnce(TimerCallback callback, double delay, std::string key) {
  engine_->scheduler().start(this, std::move(callback), delay, false, std::move(key));
}
void Node::schedule(TimerCallback callback, double interval, std::string key) {
  engine_->scheduler().start(this, std::move(callback), interval, true, std::move(key));
}
void Node::unschedule(std::string_view key) { engine_->scheduler().cancel(this, key); }
bool Node::isScheduled(std::string_view key) const {
  return engine_->scheduler().isScheduled(this, key);
}
std::vector<std::string> Node::timerNames() const { return engine_->scheduler().names(this); }

void Node::onEnter() {
  running_ = true;
  // A child's onEnter may add nodes; iterate by index over a stable count.
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (!children_[i]->running_) children_[i]->onEnter();
}

void Node::onExit() {
  running_ = false;
  for (auto& child : children_)
    if (child->running_) child->onExit();
}

// --- Scene, Layer ---------------------------------------------------------------

Scene::Scene(std::string name) : Node(NodeKind::Scene), name_(std::move(name)) {
  setAnchor({0, 0});
  setContentSize(engine().director().visibleSize());
}

Layer::Layer() : Node(NodeKind::Layer) {
  setAnchor({0, 0});
  setContentSize(engine().director().visibleSize());
}

bool Layer::init() { return engine().layerSetupSucceeds(); }

// --- Picture -------------------------------------------------------------------

Picture::Picture(std::string_view file) : Node(NodeKind::Picture), asset_(nullptr) {
  setPicture(file);
}

void Picture::setPicture(std::string_view file) { setPicture(engine().assets().picture(file)); }

void Picture::setPicture(const PictureAsset& asset) {
  asset_ = &asset;
  setContentSize(asset.size);
}

const std::string& Picture::file() const { return asset_->name; }

// --- Text ----------------------------------------------------------------------

Text::Text(std::string text, std::string font_file, float font_size)
    : Node(NodeKind::Text),
      text_(std::move(text)),
      font_file_(std::move(font_file)),
      font_size_(font_size) {
  measure();
}

Text::Text(std::string text, std::string font_file, float font_size, Size dimensions, HAlign h,
           VAlign v)
    : Node(NodeKind::Text),
      text_(std::move(text)),
      font_file_(std::move(font_file)),
      font_size_(font_size),
      dimensions_(dimensions),
      h_align_(h),
      v_align_(v) {
  measure();
}

void Text::setText(std::string text) {
  text_ = std::move(text);
  measure();
}

void Text::measure() {
  if (dimensions_.width > 0 && dimensions_.height > 0) {
    setContentSize(dimensions_);
    return;
  }
  // A rough advance of 0.6 em per character and 1.25 em of line height.
  const auto chars = static_cast<float>(text_.size());
  setContentSize({0.6f * font_size_ * chars, 1.25f * font_size_});
}

// --- Particles -----------------------------------------------------------------

Particles::Particles(std::string definition_file)
    : Node(NodeKind::Particles), file_(std::move(definition_file)) {}

// --- ImageButton ---------------------------------------------------------------

ImageButton::ImageButton(std::string_view normal_file, std::string_view pressed_file,
                         std::function<void()> callback)
    : Node(NodeKind::ImageButton), callback_(std::move(callback)) {
  setNormalPicture(Picture::create(normal_file));
  pressed_ = addChild(Picture::create(pressed_file));
  pressed_->setPosition(pressed_->contentSize().width / 2, pressed_->contentSize().height / 2);
  showPictures();
}

void ImageButton::setNormalPicture(std::unique_ptr<Picture> picture) {
  if (!picture) return;
  if (normal_) {
    removeChild(normal_);
  }
  const Size size = picture->contentSize();
  picture->setPosition(size.width / 2, size.height / 2);
  normal_ = addChild(std::move(picture));
  setContentSize(size);
  showPictures();
}

void ImageButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) pressed_state_ = false;
  showPictures();
}

void ImageButton::setPressed(bool pressed) {
  pressed_state_ = pressed;
  showPictures();
}

void ImageButton::activate() {
  if (!enabled_ || !callback_) return;
  // Run a copy: a callback may release this button (say, by removing its row),
  // and its own closure must outlive that.
  const std::function<void()> callback = callback_;
  callback();
}

void ImageButton::showPictures() {
  if (normal_) normal_->setVisible(!pressed_state_ || !pressed_);
  if (pressed_) pressed_->setVisible(pressed_state_);
}

// --- ButtonRow -----------------------------------------------------------------

ButtonRow::ButtonRow(std::vector<std::unique_ptr<ImageButton>> buttons)
    : Node(NodeKind::ButtonRow) {
  setAnchor({0, 0});
  for (auto& b : buttons) addChild(std::move(b));
  auto listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* touch, Event*) {
    held_ = buttonAt(touch->location);
    if (held_) held_->setPressed(true);
    return held_ != nullptr;
  };
  listener->onTouchMoved = [this](Touch* touch, Event*) {
    ImageButton* now = buttonAt(touch->location);
    if (now == held_) return;
    if (held_) held_->setPressed(false);
    held_ = now;
    if (held_) held_->setPressed(true);
  };
  listener->onTouchEnded = [this](Touch* touch, Event*) {
    ImageButton* held = held_;
    held_ = nullptr;
    if (!held) return;
    held->setPressed(false);
    if (buttonAt(touch->location) == held) held->activate();
  };
  engine().events().addListenerWithSceneGraphPriority(std::move(listener), this);
}

ImageButton* ButtonRow::buttonAt(Vec2 world) const {
  const Vec2 local = toNodeSpace(world);
  for (auto it = children().rbegin(); it != children().rend(); ++it) {
    if ((*it)->kind() != NodeKind::ImageButton) continue;
    auto* button = static_cast<ImageButton*>(it->get());
    if (button->isShown() && button->isEnabled() && button->boundingBox().contains(local))
      return button;
  }
  return nullptr;
}

void ButtonRow::alignHorizontally(float padding) {
  float width = 0;
  std::size_t n = 0;
  for (const auto& child : children()) {
    width += child->contentSize().width * child->scaleX();
    ++n;
  }
  if (n > 1) width += padding * static_cast<float>(n - 1);
  float x = -width / 2;
  for (const auto& child : children()) {
    const float w = child->contentSize().width * child->scaleX();
    child->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

}  // namespace platform
