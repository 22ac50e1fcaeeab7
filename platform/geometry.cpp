/*
 * Builds, chains, inverts and applies the affine transforms that place nodes. The work stays in
 * doubles, and results become floats only when a point or rectangle is returned.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

Transform Transform::place(Vec2 pivot, float scale_x, float scale_y, float degrees, Vec2 position) {
  // Whole turns are dropped first, so that they give back the exact box.
  const double radians = std::fmod(degrees, 360.0) * std::numbers::pi / 180.0;
  // With y upwards these signs turn clockwise: at scale 1 and 90 degrees, (1, 0) goes to (0, -1).
  const double cos = std::cos(radians), sin = std::sin(radians);
  const Transform to_pivot{.tx = -pivot.x, .ty = -pivot.y};
  return to_pivot.then(
      {scale_x * cos, -scale_x * sin, scale_y * sin, scale_y * cos, position.x, position.y});
}

Transform Transform::then(const Transform& outer) const {
  return {outer.a * a + outer.c * b,
          outer.b * a + outer.d * b,
          outer.a * c + outer.c * d,
          outer.b * c + outer.d * d,
          outer.a * tx + outer.c * ty + outer.tx,
          outer.b * tx + outer.d * ty + outer.ty};
}

Transform Transform::inverse() const {
  const double det = a * d - b * c;
  // A zero scale has no inverse. The NaN makes the x of points put through it NaN, and comparisons
  // with NaN are false, so Rect::contains rejects them.
  if (det == 0) return {.tx = std::numeric_limits<double>::quiet_NaN()};
  return Transform{.tx = -tx, .ty = -ty}.then({d / det, -b / det, -c / det, a / det});
}

Vec2 Transform::apply(Vec2 p) const {
  return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
}

Rect Transform::bounds(Size size) const {
  // Follows the images of the two edges from the origin; negative parts move the corner. A 100 by
  // 40 box turned 90 degrees has edges (0, -100) and (40, 0), so it starts at (tx, ty - 100) and
  // measures 40 by 100.
  const double ax = a * size.width, ay = b * size.width;
  const double cx = c * size.height, cy = d * size.height;
  return {static_cast<float>(tx + std::min(ax, 0.0) + std::min(cx, 0.0)),
          static_cast<float>(ty + std::min(ay, 0.0) + std::min(cy, 0.0)),
          static_cast<float>(std::abs(ax) + std::abs(cx)),
          static_cast<float>(std::abs(ay) + std::abs(cy))};
}

}  // namespace platform
