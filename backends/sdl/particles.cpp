/*
 * Reads a particle effect from an XML property list and works out its particles for any moment.
 * Nothing is simulated from frame to frame: a particle's birth time follows from its number, and
 * its random traits from that number and the effect's seed. The same definition, age and seed
 * therefore give the same picture, and frames may be skipped or repeated.
 */
#include "backends/sdl/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <string_view>

#include "backends/parse_number.h"

namespace backends::sdl {

namespace {

using Definition = ParticleDefinition;

constexpr std::uintmax_t kLargestFile = 64 << 10;
// Limits rate times lifetime, the number of particles alive at once, and so the work done for each
// frame.
constexpr double kMostAlive = 1000;
// The share of its life in which a particle fades in, so that none pops into view.
constexpr double kFadeIn = 0.12;

// Ties a key in the file to the field it fills and to its permitted range, both ends included.
struct NumberKey {
  std::string_view name;
  double Definition::*field;
  double least, most;
};

constexpr NumberKey kNumberKeys[] = {
    {"rate", &Definition::rate, 0, 10000},
    {"duration", &Definition::duration, 0, 3600},
    {"lifetime", &Definition::lifetime, 0, 3600},
    {"spreadX", &Definition::spread_x, 0, 10000},
    {"spreadY", &Definition::spread_y, 0, 10000},
    {"radius", &Definition::radius, 0, 10000},
    {"angle", &Definition::angle, -360, 360},
    {"angleSpread", &Definition::angle_spread, 0, 180},
    {"speed", &Definition::speed, -10000, 10000},
    {"speedSpread", &Definition::speed_spread, 0, 10000},
    {"gravity", &Definition::gravity, -10000, 10000},
    {"startSize", &Definition::start_size, 0, 128},
    {"endSize", &Definition::end_size, 0, 128},
};

// "#rrggbbaa".
bool parse_color(std::string_view text, Rgba& color) {
  // One mark and four pairs of hex digits; the third pair, for instance, starts at character 5.
  if (text.size() != 9 || text[0] != '#') return false;
  for (std::size_t i = 0; i < color.size(); ++i)
    if (!parse_number(text.substr(1 + 2 * i, 2), color[i], 16)) return false;
  return true;
}

// False for an unknown key or a bad value, and the caller then refuses the whole file.
bool read_entry(std::string_view key, pugi::xml_node value, Definition& definition) {
  if (key == "startColor") return parse_color(value.child_value(), definition.start_color);
  if (key == "endColor") return parse_color(value.child_value(), definition.end_color);
  if (key == "additive") {
    // A property list writes a boolean as an empty element, so the value is the element's name and
    // not its text.
    const std::string_view flag = value.name();
    definition.additive = flag == "true";
    return flag == "true" || flag == "false";
  }
  const auto* known = std::ranges::find(kNumberKeys, key, &NumberKey::name);
  if (known == std::end(kNumberKeys)) return false;
  double& number = definition.*known->field;
  return parse_number(value.child_value(), number) && number >= known->least &&
         number <= known->most;
}

// Numbers from -1 to 1 that depend on nothing but the two seeds (the SplitMix64 sequence).
class Dice {
 public:
  // The shift binds first: effect 1 and particle 5 start from 0x100000005, which keeps the two
  // seeds in separate halves.
  Dice(std::uint64_t effect, std::uint64_t particle) : state_(effect << 32 ^ particle) {}
  double roll() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    // The top 53 bits, scaled by 2 to the power -52, run from 0 to just under 2; taking 1 away
    // centres them on zero.
    return std::ldexp(static_cast<double>((z ^ z >> 31) >> 11), -52) - 1;
  }

 private:
  std::uint64_t state_;
};

// The dice arrive as a fresh copy and are rolled in a fixed order: angle, speed, x, y, size. A
// roll added in between would change every trait after it.
Particle particle_at(const Definition& d, double age, Dice dice) {
  const double angle = (d.angle + d.angle_spread * dice.roll()) * std::numbers::pi / 180;
  const double distance = d.radius + (d.speed + d.speed_spread * dice.roll()) * age;
  const double x = d.spread_x * dice.roll() + distance * std::cos(angle);
  const double y =
      d.spread_y * dice.roll() + distance * std::sin(angle) - d.gravity * age * age / 2;
  // The division relies on a lifetime above zero, which the reader ensures by refusing effects
  // with nothing alive.
  const double life = std::clamp(age / d.lifetime, 0.0, 1.0);
  const double size = std::lerp(d.start_size, d.end_size, life) * (1 + 0.25 * dice.roll());
  Rgba color;
  for (std::size_t i = 0; i < color.size(); ++i)
    color[i] = static_cast<std::uint8_t>(std::lerp(d.start_color[i], d.end_color[i], life));
  // Alpha climbs from zero over the fade-in: at 0.03 of its life a particle has a quarter of its
  // colour's alpha, and from 0.12 on all of it.
  color[3] = static_cast<std::uint8_t>(color[3] * std::min(1.0, life / kFadeIn));
  return {{static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(size), color};
}

}  // namespace

std::optional<Definition> read_particle_definition(const std::filesystem::path& file) {
  std::error_code ignored;
  pugi::xml_document document;
  // A size that cannot be read comes back as the largest possible number, so a missing file is
  // refused here as well.
  if (std::filesystem::file_size(file, ignored) > kLargestFile ||
      !document.load_file(file.c_str(), pugi::parse_default | pugi::parse_trim_pcdata))
    return std::nullopt;
  Definition definition;
  // Each key is paired with the element right after it; a key with nothing behind it has an empty
  // value and fails.
  for (const pugi::xml_node key : document.child("plist").child("dict").children("key"))
    if (!read_entry(key.child_value(), key.next_sibling(), definition)) return std::nullopt;
  const double alive = definition.rate * definition.lifetime;
  if (alive <= 0 || alive > kMostAlive) return std::nullopt;
  return definition;
}

std::vector<Particle> particles_at(const Definition& d, double age, std::uint64_t seed) {
  const bool endless = d.duration == 0;
  // An endless effect is in full swing from the start, rather than filling the screen slowly.
  const double now = endless ? age + d.lifetime : age;
  // A timed effect stops giving birth at its duration, and the particles already out live on: 5
  // seconds with a lifetime of 2 is empty after 7.
  const double last_birth = endless ? now : std::min(now, d.duration);
  std::vector<Particle> particles;
  // Particle n is born at n / rate, so the loop starts at the oldest one still alive. An endless
  // effect with rate 10 and lifetime 2 has `now` at 3 for age 1, and yields particles 10 to 29.
  for (double n = std::ceil(std::max(0.0, now - d.lifetime) * d.rate); n < last_birth * d.rate; ++n)
    particles.push_back(particle_at(d, now - n / d.rate, {seed, static_cast<std::uint64_t>(n)}));
  return particles;
}

}  // namespace backends::sdl
