#pragma once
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

  float minX() const { return x; }
  float minY() const { return y; }
  float maxX() const { return x + width; }
  float maxY() const { return y + height; }
  bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color3 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(const Color3&, const Color3&) = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kYellow{255, 255, 0};
inline constexpr Color3 kRed{255, 0, 0};

}  // namespace platform
