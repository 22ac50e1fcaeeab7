#pragma once
// The few points where the ten levels behave differently, beyond their content.

#include <cstdint>
#include <initializer_list>

namespace gloamfest {

// A set of object numbers 1 to 10.
struct ObjectSet {
  std::uint16_t bits = 0;
  constexpr bool has(int object) const {
    return object >= 1 && object <= 10 && (bits >> object & 1u) != 0;
  }
};

constexpr ObjectSet objects(std::initializer_list<int> list) {
  ObjectSet set;
  for (int i : list) set.bits = static_cast<std::uint16_t>(set.bits | 1u << i);
  return set;
}

struct LevelRules {
  // The first objects tested as one chain, where a find ends the chain: 1 to 4
  // in most levels, 1 to 5 in level 1. Any first-wave object after the chain
  // is tested on its own.
  int first_wave_chain;
  ObjectSet right_sound_on_find;     // "Right.mp3" as a find starts
  ObjectSet right_sound_on_effect;   // "Right.mp3" as the found effect starts
  ObjectSet press_sound_after_find;  // stop all effects, then "Button_press.mp3"
};

const LevelRules& level_rules(int level);

}  // namespace gloamfest
