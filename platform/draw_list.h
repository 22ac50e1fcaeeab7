#pragma once
// What a frame shows, as flat lists that a renderer can draw without knowing about nodes.
// The lists point into the scenes, so they hold only until the next step or touch.

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/assets.h"
#include "platform/director.h"

namespace platform {

struct PictureContent {
  const PictureAsset* asset;
};

struct TextContent {
  std::string_view text;
  std::string_view font_file;
  float font_size;
};

struct ParticlesContent {
  std::string_view file;
  double age;
  std::uint64_t seed;
};

struct DrawItem {
  std::variant<PictureContent, TextContent, ParticlesContent> content;
  // To the screen, from a space whose origin is the content's centre.
  Transform transform;
  Color color;
  std::uint8_t opacity;
};

// Bottom first.
using DrawList = std::vector<DrawItem>;

struct Frame {
  DrawList scene;
  // During a transition: the scene that is leaving, and how far it has got, from 0 to 1.
  DrawList outgoing;
  TransitionKind transition = TransitionKind::kNone;
  double progress = 0;
};

DrawList draw_list(const Scene& scene);
Frame current_frame(const Director& director);

}  // namespace platform
