#pragma once
// Particle definitions, and the particles of an effect at a given age. Nothing is simulated: each
// particle follows from the effect's seed and its own number, so an effect costs nothing until it
// is drawn and looks the same at any frame rate. docs/developing.md describes the keys.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace backends::sdl {

// Red, green, blue and opacity, each from 0 to 255.
using Rgba = std::array<std::uint8_t, 4>;

// In points, seconds and degrees.
struct ParticleDefinition {
  double rate = 0;
  double duration = 0;  // 0: for ever
  double lifetime = 0;
  double spread_x = 0, spread_y = 0;
  double radius = 0;
  double angle = 0, angle_spread = 180;
  double speed = 0, speed_spread = 0;
  double gravity = 0;
  double start_size = 0, end_size = 0;
  Rgba start_color{255, 255, 255, 255}, end_color{255, 255, 255, 0};
  bool additive = false;
};

struct Particle {
  platform::Vec2 position;  // from the effect's node
  float size;
  Rgba color;
};

// Nothing for a file that is no property list of ours, or that asks for more than can be drawn.
std::optional<ParticleDefinition> read_particle_definition(const std::filesystem::path& file);

// Oldest first.
std::vector<Particle> particles_at(const ParticleDefinition& definition, double age,
                                   std::uint64_t seed);

}  // namespace backends::sdl
