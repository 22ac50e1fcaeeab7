/*
 * Keeps one switch, `MUSIC`, that decides whether effects start, how loud the music is and which
 * button picture is shown.
 */
#include "app/sound.h"

#include "app/game_state.h"
#include "platform/engine.h"

namespace gloamfest {

void play_effect(const char* file) {
  if (MUSIC == 1) platform::audio().play_effect(file);
}

void play_effect_alone(const char* file) {
  if (MUSIC == 1) platform::audio().stop_all_effects();
  play_effect(file);
}

void toggle_sound() {
  // Anything other than 1 counts as muted, so toggling it gives 1.
  MUSIC = MUSIC == 1 ? 0 : 1;
  platform::audio().set_music_volume(MUSIC == 1 ? 1.0f : 0.0f);
}

const char* sound_picture() { return MUSIC == 1 ? "sound_btn.png" : "mute_btn.png"; }

}  // namespace gloamfest
