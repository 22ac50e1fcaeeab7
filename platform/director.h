#pragma once
// The director owns the scenes: it runs one, replaces it, and steps the frames.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/scene.h"
#include "platform/services.h"

namespace platform {

const char* transition_name(TransitionKind kind);

struct Transition {
  TransitionKind kind = TransitionKind::kNone;
  double duration = 0;
  double elapsed = 0;
};

class Director {
 public:
  Director(Engine& engine, Size visible) : engine_(engine), visible_(visible) {}

  // Both take effect at the start of the next frame. A second replace before then wins, and the
  // scene it displaced is released. The scene must not be null.
  void run_first_scene(std::unique_ptr<Scene> scene);
  void replace_scene(std::unique_ptr<Scene> scene, TransitionKind kind = TransitionKind::kNone,
                     double seconds = 0);

  Scene* running_scene() const { return running_.get(); }
  // During a transition, the scene that is leaving.
  const Scene* outgoing_scene() const { return outgoing_.get(); }
  bool in_transition() const { return outgoing_ != nullptr; }
  const Transition& transition() const { return transition_; }

  Size visible_size() const { return visible_; }
  bool has_render_view() const { return has_render_view_; }
  void open_render_view(std::string_view name);

  void stop_frame_loop();
  void start_frame_loop();
  // One frame of `dt` seconds: switch scenes, advance actions, fire timers.
  void step(double dt);
  std::uint64_t frame_count() const { return frames_; }
  // Seconds of frames stepped so far.
  double time() const { return time_; }

  // Offers a new touch to the running scene, unless that is being replaced or still coming in.
  void begin_touch(const Touch& touch);

 private:
  void switch_scenes();

  Engine& engine_;
  Size visible_;
  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> outgoing_;
  std::unique_ptr<Scene> pending_;
  Transition transition_;
  Transition pending_transition_;
  bool frame_loop_runs_ = true;
  bool has_render_view_ = false;
  std::uint64_t frames_ = 0;
  double time_ = 0;
};

}  // namespace platform
