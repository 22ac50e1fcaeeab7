#pragma once
// Points, sizes and colours, and the one transform that boxes, touches and drawing share.
// Coordinates are screen points with the origin at the bottom left and y upwards.

#include <cstdint>

namespace platform {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Size {
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const Size&, const Size&) = default;
};

// Axis-aligned rectangle from its bottom-left corner. Hit tests count the edges
// as inside, so a tap exactly on a border still lands.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float max_x() const { return x + width; }
  float max_y() const { return y + height; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= max_x() && p.y >= y && p.y <= max_y(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty). In doubles, so that a box worked out from
// floats rounds only once.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales about `pivot`, turns clockwise about it, then puts it at `position`.
  static Transform place(Vec2 pivot, float scale_x, float scale_y, float degrees, Vec2 position);
  // This transform followed by `outer`.
  Transform then(const Transform& outer) const;
  // Of a transform that flattens the plane, gives points that no rectangle contains.
  Transform inverse() const;
  Vec2 apply(Vec2 p) const;
  // The smallest upright rectangle around the image of (0, 0)..(width, height).
  Rect bounds(Size size) const;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kRed{255, 0, 0};

}  // namespace platform
