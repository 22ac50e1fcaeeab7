#pragma once
// How the three transitions look: what is still left of the outgoing scene, over the incoming one.

#include <cstdint>
#include <vector>

#include "platform/services.h"

namespace backends::sdl {

// In pixels from the top left.
struct Patch {
  int x, y, width, height;
  std::uint8_t opacity;
};

// `progress` runs from 0 to 1.
std::vector<Patch> outgoing_patches(platform::TransitionKind kind, double progress, int width,
                                    int height);

}  // namespace backends::sdl
