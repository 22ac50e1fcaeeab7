#pragma once
// Time in the engine is a sum of frame steps, in seconds.

namespace platform {

// Absorbs the rounding of those sums, so that 1.0 s ends in frame 60 at 60 frames a second.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace platform
