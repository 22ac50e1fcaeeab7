#include "platform/director.h"

#include <cstdio>

#include "platform/engine.h"

namespace platform {

namespace {
std::string scene_label(const Scene* scene) {
  if (!scene) return "(none)";
  return scene->name().empty() ? std::string("scene") : scene->name();
}
}  // namespace

std::unique_ptr<RenderView> RenderView::create(std::string name) {
  Engine::current()->recorder().call("render-view create \"" + name + "\"");
  return std::make_unique<RenderView>(std::move(name));
}

void RenderView::setContextAttributes(ContextAttributes a) {
  Engine& e = *Engine::current();
  e.setContextAttributes(a);
  e.recorder().call(format("context-attributes %d %d %d %d %d %d", a.red, a.green, a.blue, a.alpha,
                           a.depth, a.stencil));
}

const char* transition_name(TransitionKind kind) {
  switch (kind) {
    case TransitionKind::None: return "none";
    case TransitionKind::Fade: return "fade";
    case TransitionKind::TileFadeBottomLeft: return "tile-fade-bottom-left";
    case TransitionKind::RowFadeDown: return "row-fade-down";
  }
  return "none";
}

Director::~Director() { releaseAll(); }

void Director::releaseAll() {
  pending_.reset();
  outgoing_.reset();
  running_.reset();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  engine_.recorder().call("scene run " + scene_label(scene.get()));
  pending_ = std::move(scene);
  pending_transition_ = TransitionKind::None;
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
  replaceScene(std::move(scene), TransitionKind::None, 0);
}

void Director::replaceScene(std::unique_ptr<Scene> scene, TransitionKind kind, double seconds) {
  if (!scene) return;
  std::string line = "scene replace " + scene_label(scene.get());
  if (kind != TransitionKind::None) line += format(" %s %.1f", transition_name(kind), seconds);
  engine_.recorder().call(line);
  pending_ = std::move(scene);  // a displaced pending scene is released here
  pending_transition_ = kind;
  pending_duration_ = seconds;
}

void Director::stopAnimation() {
  animating_ = false;
  engine_.recorder().call("frame-loop stop");
}

void Director::startAnimation() {
  animating_ = true;
  engine_.recorder().call("frame-loop start");
}

void Director::setDisplayStats(bool on) {
  display_stats_ = on;
  engine_.recorder().call(on ? "display-stats on" : "display-stats off");
}

void Director::setRenderView(std::unique_ptr<RenderView> view) {
  if (view) engine_.recorder().call("render-view set \"" + view->name() + "\"");
  view_ = std::move(view);
}

void Director::switchScenes() {
  if (!pending_) return;
  if (outgoing_) endTransition();  // a new replace cuts a running transition short
  std::unique_ptr<Scene> old = std::move(running_);
  running_ = std::move(pending_);
  running_->onEnter();
  if (pending_transition_ != TransitionKind::None && old && pending_duration_ > 0) {
    outgoing_ = std::move(old);
    transition_ = pending_transition_;
    transition_duration_ = pending_duration_;
    transition_elapsed_ = 0;
    engine_.events().dropClaims();
  } else if (old) {
    old->onExit();
    old.reset();
  }
}

void Director::endTransition() {
  if (outgoing_) {
    outgoing_->onExit();
    outgoing_.reset();
  }
  transition_ = TransitionKind::None;
  transition_duration_ = transition_elapsed_ = 0;
}

void Director::frame(double dt) {
  if (!animating_) return;
  switchScenes();
  engine_.actions().step(dt);
  engine_.scheduler().step(dt);
  draw();
  if (outgoing_) {
    transition_elapsed_ += dt;
    if (transition_elapsed_ + 1e-6 >= transition_duration_) endTransition();
  }
  ++frames_;
}

void Director::draw() {
  drawn_ = 0;
  if (outgoing_) drawNode(*outgoing_);
  if (running_) drawNode(*running_);
}

void Director::drawNode(const Node& node) {
  if (!node.isVisible()) return;
  ++drawn_;
  for (const auto& child : node.children()) drawNode(*child);
}

}  // namespace platform
