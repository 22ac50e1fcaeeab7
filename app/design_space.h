#pragma once
// Every screen is laid out in a 1024 x 768 design space and stretched onto the
// visible area by two factors.

#include "platform/geometry.h"

namespace gloamfest {

inline constexpr float DESIGN_WIDTH = 1024.0f;
inline constexpr float DESIGN_HEIGHT = 768.0f;

inline platform::Vec2 design_point(float x, float y, float scale_x, float scale_y) {
  return {x * scale_x, y * scale_y};
}

}  // namespace gloamfest
