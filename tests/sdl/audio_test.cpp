// The mixer on SDL's dummy device: what it is playing, and what it makes of bad files.

#include "backends/sdl/audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "tests/support/files.h"
#include "tests/support/test_device.h"

namespace test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The catalogue is built from the temporary directory and reports into the warnings, so both must
// be declared before it.
class Sound : public ::testing::Test {
 protected:
  std::unique_ptr<platform::AudioEngine> open(const char* name) {
    // SDL reads this variable when it opens audio, so it has to be set first.
    driver.assign(name);
    return backends::sdl::open_audio(assets, append_to(warnings));
  }

  Environment driver{"SDL_AUDIODRIVER"};
  TempDir dir;
  Lines warnings;
  platform::AssetCatalogue assets{{dir.path(), GLOAMFEST_ASSETS_DIR}, append_to(warnings)};
};

TEST_F(Sound, TheGamesMusicAndEffectsPlayAndStop) {
  const auto audio = open("dummy");
  audio->play_music("BGM.mp3", true);
  EXPECT_TRUE(Mix_PlayingMusic());
  audio->pause_music();
  // SDL_mixer reports paused music as still playing, so the pause has to be asked for separately.
  EXPECT_TRUE(Mix_PausedMusic());
  audio->resume_music();
  EXPECT_FALSE(Mix_PausedMusic());
  audio->set_music_volume(0.5f);
  // An argument of -1 only asks for the volume. The scale ends at 128, so half is 64.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);

  // Two rounds of five effects make ten at once, more than SDL_mixer's eight default channels.
  for (int round = 0; round < 2; ++round)
    for (const char* effect :
         {"Button.mp3", "Button_press.mp3", "Right.mp3", "worng_click.mp3", "Level_Finish1.mp3"}) {
      audio->play_effect(effect);
      // Paused channels still count as playing, so the total stays exact.
      Mix_Pause(-1);  // or a short one could end before it is counted
    }
  EXPECT_EQ(Mix_Playing(-1), 10);
  audio->stop_all_effects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // Stopping the effects must leave the music alone.
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Sound, ABadFileIsOneWarningAndSilence) {
  const auto audio = open("dummy");
  write_file(dir / "empty.mp3", "");
  write_file(dir / "cut.mp3", read_file(GLOAMFEST_ASSETS_DIR "/BGM.mp3").substr(0, 20000));
  write_file(dir / "foreign.mp3", read_file(GLOAMFEST_ASSETS_DIR "/score.png"));
  // Each file is asked for as music and as an effect, yet may warn only once. The warnings are
  // emptied after each, so every file is judged alone.
  for (const char* file : {"missing.mp3", "empty.mp3", "cut.mp3", "foreign.mp3"}) {
    audio->play_music(file, true);
    audio->play_effect(file);
    EXPECT_EQ(Mix_PlayingMusic() + Mix_Playing(-1), 0) << file;
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr(file)));
  }
}

TEST_F(Sound, NoDeviceIsOneWarning) {
  // Opening still returns an engine that takes calls; neither play request may add a second
  // warning.
  const auto audio = open("no-such-driver");
  audio->play_music("BGM.mp3", true);
  audio->play_effect("Button.mp3");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
}  // namespace test_support
