#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/node.h"

namespace platform {

class Engine;

struct ContextAttributes {
  int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
  friend bool operator==(const ContextAttributes&, const ContextAttributes&) = default;
};

class RenderView {
 public:
  explicit RenderView(std::string name) : name_(std::move(name)) {}
  // Records the creation with the platform.
  static std::unique_ptr<RenderView> create(std::string name);
  // The attributes of the render context that views are made with.
  static void setContextAttributes(ContextAttributes attributes);
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

enum class TransitionKind { None, Fade, TileFadeBottomLeft, RowFadeDown };
const char* transition_name(TransitionKind kind);

class Director {
 public:
  explicit Director(Engine& engine, Size visible) : engine_(engine), visible_(visible) {}
  ~Director();

  void runWithScene(std::unique_ptr<Scene> scene);
  // The switch happens at the start of the next frame. A second replace before
  // then wins, and the scene it displaced is released.
  void replaceScene(std::unique_ptr<Scene> scene);
  void replaceScene(std::unique_ptr<Scene> scene, TransitionKind kind, double seconds);

  Scene* runningScene() const { return running_.get(); }
  Scene* outgoingScene() const { return outgoing_.get(); }
  Scene* pendingScene() const { return pending_.get(); }
  bool inTransition() const { return outgoing_ != nullptr; }
  TransitionKind transitionKind() const { return transition_; }
  double transitionDuration() const { return transition_duration_; }
  double transitionElapsed() const { return transition_elapsed_; }

  Size visibleSize() const { return visible_; }
  Vec2 visibleOrigin() const { return {}; }

  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  void setDisplayStats(bool on);
  bool displayStats() const { return display_stats_; }
  RenderView* renderView() const { return view_.get(); }
  void setRenderView(std::unique_ptr<RenderView> view);

  // One frame: switch scenes, advance actions, fire timers, draw.
  void frame(double dt);
  std::uint64_t frameCount() const { return frames_; }
  std::size_t drawnNodes() const { return drawn_; }
  // Releases every scene; the engine does this before it goes.
  void releaseAll();

 private:
  void switchScenes();
  void endTransition();
  void draw();
  void drawNode(const Node& node);

  Engine& engine_;
  Size visible_;
  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> outgoing_;
  std::unique_ptr<Scene> pending_;
  TransitionKind pending_transition_ = TransitionKind::None;
  double pending_duration_ = 0;
  TransitionKind transition_ = TransitionKind::None;
  double transition_duration_ = 0;
  double transition_elapsed_ = 0;
  bool animating_ = true;
  bool display_stats_ = true;
  std::unique_ptr<RenderView> view_;
  std::uint64_t frames_ = 0;
  std::size_t drawn_ = 0;
};

}  // namespace platform
