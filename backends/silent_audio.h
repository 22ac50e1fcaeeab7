#pragma once
// The audio engine of a script, and of a machine without a sound device.

#include "platform/services.h"

namespace backends {

class SilentAudio final : public platform::AudioEngine {
 public:
  void play_music(std::string_view, bool) override {}
  void pause_music() override {}
  void resume_music() override {}
  void set_music_volume(float) override {}
  void play_effect(std::string_view) override {}
  void stop_all_effects() override {}
};

}  // namespace backends
