#pragma once
// Keeps fixed frame steps in time with a real clock. A slow machine gets several steps for each
// frame that it draws; a long stall is forgotten, or it would run the level's clock down unseen.

namespace device {

class FramePacer {
 public:
  explicit FramePacer(int fps) : step_(1.0 / fps) {}

  // The steps that fall due now that another `elapsed` seconds have passed.
  int steps_after(double elapsed) {
    owed_ = elapsed > step_ + kStallSeconds ? step_ : owed_ + elapsed;
    const int steps = static_cast<int>(owed_ / step_);
    owed_ -= steps * step_;
    return steps;
  }
  double seconds_to_next_step() const { return step_ - owed_; }

 private:
  static constexpr double kStallSeconds = 0.5;
  double step_;
  double owed_ = 0;
};

}  // namespace device
