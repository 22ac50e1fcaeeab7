#pragma once
// The real game on a device, with backends that keep and print nothing.

#include <benchmark/benchmark.h>

#include "app/game_state.h"
#include "backends/recording.h"
#include "backends/silent_audio.h"
#include "device/device.h"
#include "level/level_scene.h"

namespace bench {

class NoSettings final : public platform::SettingsStore {
 public:
  bool get_flag(std::string_view, bool fallback) override { return fallback; }
  void set_flag(std::string_view, bool) override {}
  int get_int(std::string_view, int fallback) override { return fallback; }
  void set_int(std::string_view, int) override {}
  void flush() override {}
};

struct GameRig {
  explicit GameRig(platform::Size size = {1024, 768})
      : device({.size = size}, recorder.services(), assets) {}

  gloamfest::LevelScene& open_level(
      int level, platform::TransitionKind kind = platform::TransitionKind::kNone) {
    gloamfest::counter = 0;
    device.director().replace_scene(gloamfest::level_factory(level)(), kind, 1.0);
    device.frames(1);
    return static_cast<gloamfest::LevelScene&>(
        *device.director().running_scene()->children().front());
  }

  // A level at its busiest: the whole first wave has just been found.
  void send_five_flying(int level) {
    const gloamfest::LevelScene& scene = open_level(level);
    device.wait(2);
    for (int i = 1; i <= 5; ++i)
      device.tap(scene.Real_Object[i]->position().x, scene.Real_Object[i]->position().y);
  }

  static void ignore(std::string_view) {}
  platform::AssetCatalogue assets{{GLOAMFEST_ASSETS_DIR}, ignore};
  backends::SilentAudio audio;
  NoSettings settings;
  backends::Recorder recorder{audio, settings, ignore, ignore};
  device::Device device;
};

// The two seconds of an object's flight.
inline constexpr int kFlightFrames = 120;

}  // namespace bench
