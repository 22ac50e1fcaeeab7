/*
 * Runs the scene on show and swaps in the next one at a frame boundary. Requests just park a scene
 * as pending; step() makes the switch, then advances actions, timers and the transition. During a
 * timed transition the old scene is kept alive beside the new one.
 */
#include "platform/director.h"

#include <utility>

#include "platform/engine.h"
#include "platform/frame_time.h"

namespace platform {

const char* transition_name(TransitionKind kind) {
  switch (kind) {
    case TransitionKind::kNone: break;
    case TransitionKind::kFade: return "fade";
    case TransitionKind::kTileFadeBottomLeft: return "tile-fade-bottom-left";
    case TransitionKind::kRowFadeDown: return "row-fade-down";
  }
  return "none";
}

void Director::run_first_scene(std::unique_ptr<Scene> scene) {
  engine_.services().display.on_first_scene(scene->name());
  pending_ = std::move(scene);
  pending_transition_ = {};
}

// The scene must not be null. A second request before the next step replaces the first.
void Director::replace_scene(std::unique_ptr<Scene> scene, TransitionKind kind, double seconds) {
  engine_.services().display.on_replace_scene(scene->name(), kind, seconds);
  pending_ = std::move(scene);
  pending_transition_ = {kind, seconds};
}

void Director::open_render_view(std::string_view name) {
  has_render_view_ = true;
  engine_.services().display.open_render_view(name);
}

void Director::stop_frame_loop() {
  frame_loop_runs_ = false;
  engine_.services().display.on_frame_loop(false);
}

void Director::start_frame_loop() {
  frame_loop_runs_ = true;
  engine_.services().display.on_frame_loop(true);
}

void Director::switch_scenes() {
  // Done while the old scene still exists, before it can be released below.
  engine_.touches().cancel();
  // A transition that is still running is cut short: its outgoing scene goes here.
  outgoing_ = std::exchange(running_, std::move(pending_));
  transition_ = pending_transition_;
  // Without a timed transition the old scene is gone before the new one enters.
  if (transition_.kind == TransitionKind::kNone || transition_.duration <= 0) outgoing_.reset();
  running_->on_enter();
}

void Director::step(double dt) {
  // While the loop is stopped, time stands still and a pending scene waits.
  if (!frame_loop_runs_) return;
  if (pending_) switch_scenes();
  engine_.actions().step(dt);
  engine_.timers().step(dt);
  if (outgoing_) {
    transition_.elapsed += dt;
    if (transition_.elapsed + kTimeEpsilon >= transition_.duration) outgoing_.reset();
  }
  ++frames_;
  time_ += dt;
}

void Director::begin_touch(const Touch& touch) {
  // Touches that begin during a switch are dropped, so a second tap cannot start another one
  // mid-fade.
  if (running_ && !pending_ && !outgoing_) engine_.touches().begin(*running_, touch);
}

}  // namespace platform
