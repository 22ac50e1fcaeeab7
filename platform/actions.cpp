#include "platform/actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/frame_time.h"
#include "platform/visuals.h"

namespace platform {

namespace {

std::uint8_t clamp_channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// An action of fixed duration that maps elapsed time onto 0..1.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double duration) : duration_(std::max(duration, 0.0)) {}
  void begin(Node& target) final {
    if (!std::exchange(started_, true)) start(target);
  }
  bool step(Node& target, double& dt) final {
    begin(target);
    elapsed_ += dt;
    const bool finished = elapsed_ + kTimeEpsilon >= duration_;
    update(target, finished ? 1.0 : elapsed_ / duration_);
    dt = std::max(0.0, elapsed_ - duration_);
    return finished;
  }
  void reset() final { elapsed_ = 0, started_ = false; }

 protected:
  virtual void start(Node&) {}
  virtual void update(Node& target, double t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
  bool started_ = false;
};

class Delay final : public IntervalAction {
 public:
  using IntervalAction::IntervalAction;
  const char* name() const override { return "delay"; }

 protected:
  void update(Node&, double) override {}
};

// Shared by move-to and jump-to: the change is fixed at the start and applied
// relative to where other actions have put the node since the last step.
class Displacement : public IntervalAction {
 public:
  Displacement(double seconds, Vec2 target) : IntervalAction(seconds), target_(target) {}

 protected:
  void start(Node& node) override {
    start_x_ = previous_x_ = node.position().x;
    start_y_ = previous_y_ = node.position().y;
    dx_ = static_cast<double>(target_.x) - start_x_;
    dy_ = static_cast<double>(target_.y) - start_y_;
  }
  // At `t` of the way, and `lift` above it.
  void place(Node& node, double t, double lift) {
    start_x_ += static_cast<double>(node.position().x) - previous_x_;
    start_y_ += static_cast<double>(node.position().y) - previous_y_;
    const auto x = static_cast<float>(start_x_ + dx_ * t);
    const auto y = static_cast<float>(start_y_ + (dy_ * t + lift));
    node.set_position({x, y});
    previous_x_ = x;
    previous_y_ = y;
  }

 private:
  double dx_ = 0, dy_ = 0;
  Vec2 target_;
  double start_x_ = 0, start_y_ = 0;
  // Floats, exactly as the node holds them, so our own last step never reads as
  // another action's move. (As doubles, GCC 12's vectorizer stored the unrounded
  // sums here, and every move drifted off its target.)
  float previous_x_ = 0, previous_y_ = 0;
};

class MoveTo final : public Displacement {
 public:
  using Displacement::Displacement;
  const char* name() const override { return "move-to"; }

 protected:
  void update(Node& node, double t) override { place(node, t, 0); }
};

class JumpTo final : public Displacement {
 public:
  JumpTo(double seconds, Vec2 target, float height, int hops)
      : Displacement(seconds, target), height_(height), hops_(hops < 1 ? 1 : hops) {}
  const char* name() const override { return "jump-to"; }

 protected:
  void update(Node& node, double t) override {
    const double phase = t >= 1.0 ? 0.0 : std::fmod(t * hops_, 1.0);
    const double hop = 4.0 * static_cast<double>(height_) * phase * (1.0 - phase);
    place(node, t, hop);
  }

 private:
  float height_;
  int hops_;
};

class ScaleTo final : public IntervalAction {
 public:
  ScaleTo(double seconds, float sx, float sy) : IntervalAction(seconds), end_x_(sx), end_y_(sy) {}
  const char* name() const override { return "scale-to"; }

 protected:
  void start(Node& node) override {
    start_x_ = node.scale_x();
    start_y_ = node.scale_y();
  }
  void update(Node& node, double t) override {
    if (t >= 1.0) {
      node.set_scale(end_x_, end_y_);
      return;
    }
    node.set_scale(static_cast<float>(start_x_ + (static_cast<double>(end_x_) - start_x_) * t),
                   static_cast<float>(start_y_ + (static_cast<double>(end_y_) - start_y_) * t));
  }

 private:
  float end_x_, end_y_;
  double start_x_ = 1, start_y_ = 1;
};

class RotateBy final : public IntervalAction {
 public:
  RotateBy(double seconds, float degrees) : IntervalAction(seconds), degrees_(degrees) {}
  const char* name() const override { return "rotate-by"; }

 protected:
  void start(Node& node) override { start_ = node.rotation(); }
  void update(Node& node, double t) override {
    node.set_rotation(static_cast<float>(start_ + static_cast<double>(degrees_) * t));
  }

 private:
  float degrees_;
  double start_ = 0;
};

class FadeOut final : public IntervalAction {
 public:
  using IntervalAction::IntervalAction;
  const char* name() const override { return "fade-out"; }

 protected:
  void start(Node& node) override { start_ = node.opacity(); }
  void update(Node& node, double t) override {
    node.set_opacity(clamp_channel(start_ * (1.0 - t)));
  }

 private:
  double start_ = 255;
};

class Tint final : public IntervalAction {
 public:
  // Absolute (tint-to) or relative to the colour at the start (tint-by).
  Tint(double seconds, int r, int g, int b, bool relative)
      : IntervalAction(seconds), to_{r, g, b}, relative_(relative) {}
  const char* name() const override { return relative_ ? "tint-by" : "tint-to"; }

 protected:
  void start(Node& node) override {
    const Color c = node.color();
    from_[0] = c.r, from_[1] = c.g, from_[2] = c.b;
  }
  void update(Node& node, double t) override {
    double out[3];
    for (int i = 0; i < 3; ++i) {
      const double delta = relative_ ? to_[i] : to_[i] - from_[i];
      out[i] = from_[i] + delta * t;
    }
    node.set_color({clamp_channel(out[0]), clamp_channel(out[1]), clamp_channel(out[2])});
  }

 private:
  int to_[3];
  bool relative_;
  int from_[3] = {255, 255, 255};
};

class FrameAnimation final : public IntervalAction {
 public:
  FrameAnimation(std::vector<const PictureAsset*> frames, double seconds_per_frame)
      : IntervalAction(seconds_per_frame * static_cast<double>(frames.size())),
        frames_(std::move(frames)) {}
  const char* name() const override { return "frame-animation"; }

 protected:
  void update(Node& node, double t) override {
    if (frames_.empty() || node.kind() != NodeKind::kPicture) return;
    const auto n = frames_.size();
    auto index = static_cast<std::size_t>(t * static_cast<double>(n) + kTimeEpsilon);
    if (index >= n) index = n - 1;
    auto& picture = static_cast<Picture&>(node);
    picture.set_picture(*frames_[index]);
  }

 private:
  std::vector<const PictureAsset*> frames_;
};

class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
  const char* name() const override { return "sequence"; }
  void begin(Node& target) override {
    if (index_ < steps_.size()) steps_[index_]->begin(target);
  }
  bool step(Node& target, double& dt) override {
    while (index_ < steps_.size()) {
      if (steps_[index_]->step(target, dt)) {
        ++index_;  // dt now holds the leftover for the next step
      } else {
        dt = 0;
        return false;
      }
    }
    return true;
  }
  void reset() override {
    index_ = 0;
    for (auto& s : steps_) s->reset();
  }

 private:
  std::vector<ActionPtr> steps_;
  std::size_t index_ = 0;
};

class Parallel final : public Action {
 public:
  explicit Parallel(std::vector<ActionPtr> actions)
      : actions_(std::move(actions)), done_(actions_.size(), false) {}
  const char* name() const override { return "parallel"; }
  void begin(Node& target) override {
    for (std::size_t i = 0; i < actions_.size(); ++i)
      if (!done_[i]) actions_[i]->begin(target);
  }
  bool step(Node& target, double& dt) override {
    // As a later step of a sequence nobody has begun us, and every member must take its starting
    // values before the first of them moves the node.
    begin(target);
    bool all = true;
    double leftover = dt;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
      if (done_[i]) continue;
      double d = dt;
      if (actions_[i]->step(target, d)) {
        done_[i] = true;
        leftover = std::min(leftover, d);
      } else {
        all = false;
      }
    }
    dt = all ? leftover : 0;
    return all;
  }
  void reset() override {
    std::fill(done_.begin(), done_.end(), false);
    for (auto& a : actions_) a->reset();
  }

 private:
  std::vector<ActionPtr> actions_;
  std::vector<bool> done_;
};

class RepeatForever final : public Action {
 public:
  explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
  const char* name() const override { return "repeat-forever"; }
  void begin(Node& target) override { inner_->begin(target); }
  bool step(Node& target, double& dt) override {
    // The next pass starts in the frame the last one ended, even with no time
    // left over, so a repeated animation keeps an even beat. A pass that takes
    // no time repeats once a frame rather than forever.
    for (int passes = 0; passes < 1000; ++passes) {
      const double before = dt;
      if (!inner_->step(target, dt)) break;
      inner_->reset();
      if (dt >= before) break;
    }
    dt = 0;
    return false;
  }
  void reset() override { inner_->reset(); }

 private:
  ActionPtr inner_;
};

}  // namespace

ActionPtr delay(double seconds) { return std::make_unique<Delay>(seconds); }
ActionPtr move_to(double seconds, Vec2 target) { return std::make_unique<MoveTo>(seconds, target); }
ActionPtr jump_to(double seconds, Vec2 target, float height, int hops) {
  return std::make_unique<JumpTo>(seconds, target, height, hops);
}
ActionPtr scale_to(double seconds, float factor) {
  return std::make_unique<ScaleTo>(seconds, factor, factor);
}
ActionPtr scale_to(double seconds, float sx, float sy) {
  return std::make_unique<ScaleTo>(seconds, sx, sy);
}
ActionPtr rotate_by(double seconds, float degrees) {
  return std::make_unique<RotateBy>(seconds, degrees);
}
ActionPtr fade_out(double seconds) { return std::make_unique<FadeOut>(seconds); }
ActionPtr tint_to(double seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return std::make_unique<Tint>(seconds, r, g, b, false);
}
ActionPtr tint_by(double seconds, int dr, int dg, int db) {
  return std::make_unique<Tint>(seconds, dr, dg, db, true);
}
ActionPtr frame_animation(const std::vector<std::string>& files, double seconds_per_frame) {
  std::vector<const PictureAsset*> frames;
  frames.reserve(files.size());
  for (const auto& f : files) frames.push_back(&Engine::current().assets().picture(f));
  return std::make_unique<FrameAnimation>(std::move(frames), seconds_per_frame);
}
ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_unique<Sequence>(std::move(steps));
}
ActionPtr parallel(std::vector<ActionPtr> actions) {
  return std::make_unique<Parallel>(std::move(actions));
}
ActionPtr repeat_forever(ActionPtr action) {
  return std::make_unique<RepeatForever>(std::move(action));
}

void Actions::run(Node* target, ActionPtr action) {
  entries_.push_back({target, std::move(action)});
}

void Actions::stop_all(const Node* target) {
  std::erase_if(entries_, [&](const Entry& e) { return e.target == target; });
}

void Actions::stop_tagged(const Node* target, int tag) {
  std::erase_if(entries_,
                [&](const Entry& e) { return e.target == target && e.action->tag() == tag; });
}

// No action calls back into the game, so the list cannot change under these loops.
void Actions::step(double dt) {
  // Everything started since the last step starts from the node as it stands
  // now, before any of them moves it: so moves started together add up, and
  // an absolute change started later does not begin from an earlier one's.
  for (Entry& e : entries_)
    if (e.target->is_running() && !std::exchange(e.begun, true)) e.action->begin(*e.target);
  for (Entry& e : entries_) {
    double time = dt;
    if (e.target->is_running() && e.action->step(*e.target, time)) e.action.reset();
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.action; });
}

std::vector<std::string> Actions::names(const Node* target) const {
  std::vector<std::string> out;
  for (const Entry& e : entries_)
    if (e.target == target) out.emplace_back(e.action->name());
  return out;
}

}  // namespace platform
