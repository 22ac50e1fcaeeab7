#pragma once
// The game's sound switch, and effects that respect it.

namespace gloamfest {

void play_effect(const char* file);
// Cuts off the effects that are still sounding.
void play_effect_alone(const char* file);
// Muting only turns the music down, so that it keeps its place.
void toggle_sound();
// The picture for a sound toggle in the switch's present state.
const char* sound_picture();

inline constexpr const char* kClickSound = "Button.mp3";
inline constexpr const char* kMenuTapSound = "Level_Finish1.mp3";

}  // namespace gloamfest
