// The app shell: what a launch asks of the platform, what it keeps between
// launches, and what going to the background and back does.

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "backends/sqlite_settings.h"
#include "tests/game/game_fixture.h"

namespace gloamfest::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

std::string traced(const std::string& call) { return backends::kTraceMark + call; }

Lines settings_writes(const Lines& calls) { return with_prefix(calls, "settings "); }

// Writes values into a settings file as an earlier install would have left them.
void seed(const std::filesystem::path& file, bool marker,
          const std::vector<std::pair<std::string, int>>& ints) {
  backends::SqliteSettings store(file, [](std::string_view line) { ADD_FAILURE() << line; });
  if (marker) store.set_flag("isRunMoreThanOnce", true);
  for (const auto& [key, value] : ints) store.set_int(key, value);
}

TEST(Launch, FreshInstallRunsTheStartSequenceInOrder) {
  Game g;
  auto& dev = g.launch();
  EXPECT_THAT(
      dev.transcript(),
      ElementsAre(traced("system-log D main gloamfest_native_init"),
                  traced("context-attributes 8 8 8 8 24 8"),
                  traced("render-view create \"My Game\""), traced("render-view set \"My Game\""),
                  traced("display-stats off"), traced("ads banner 1"),
                  traced("music play \"BGM.mp3\" loop"), traced("scene run MainScreen"),
                  traced("settings set-flag \"isRunMoreThanOnce\" true"),
                  traced("settings set-int \"GET_LEVEL_NO\" 0"), "GET_LEVEL_NO===0"));
  // Sound, level reached and finds; then each level's hints and score.
  EXPECT_THAT(game_state(),
              ElementsAre(1, 0, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0));
  EXPECT_NE(g.screen<MainScreen>(), nullptr);
}

TEST(Launch, KeepsTheRenderViewThePlatformMade) {
  Game g;
  auto& dev = g.launch("platform");
  const auto& calls = dev.calls();
  EXPECT_THAT(calls, Not(Contains("render-view create \"My Game\"")));
  EXPECT_THAT(calls, Not(Contains("render-view set \"My Game\"")));
  EXPECT_THAT(calls, Contains("render-view set \"platform\""));
  EXPECT_THAT(calls, Contains("display-stats off"));
  EXPECT_THAT(dev.logs(), ElementsAre("GET_LEVEL_NO===0"));
}

TEST(Launch, MainScreenThatCannotBeBuiltStillFinishesTheLaunch) {
  Game g;
  fail_next_layer();
  auto& dev = g.launch();
  const auto& calls = dev.calls();
  EXPECT_THAT(calls, Not(Contains(::testing::StartsWith("scene run"))));
  EXPECT_EQ(dev.scene(), nullptr);
  ASSERT_EQ(dev.logs().size(), 2u);
  EXPECT_TRUE(dev.logs()[0].starts_with("error:")) << dev.logs()[0];
  EXPECT_EQ(dev.logs()[1], "GET_LEVEL_NO===0");
  EXPECT_THAT(settings_writes(calls), ElementsAre("settings set-flag \"isRunMoreThanOnce\" true",
                                                  "settings set-int \"GET_LEVEL_NO\" 0"));
}

TEST(Launch, LaterLaunchLoadsTheLevelReachedWithoutMarkingAgain) {
  Game g;
  g.launch().settings().set_int("GET_LEVEL_NO", 4);
  auto& dev = g.launch();
  EXPECT_THAT(settings_writes(dev.calls()), IsEmpty());
  EXPECT_EQ(Get_Level_No, 4);
  EXPECT_THAT(dev.logs(), ElementsAre("GET_LEVEL_NO===4"));
  EXPECT_NE(g.screen<MainScreen>(), nullptr);
}

TEST(Launch, StoreThatLostTheLevelKeepsOnlyLevelOneOpen) {
  Game g;
  seed(g.settings_file(), /*marker=*/true, {});
  auto& dev = g.launch();
  EXPECT_THAT(settings_writes(dev.calls()), IsEmpty());
  EXPECT_EQ(Get_Level_No, 0);
  EXPECT_THAT(dev.logs(), ElementsAre("GET_LEVEL_NO===0"));
}

TEST(Launch, StoreThatLostTheMarkerKeepsTheLevelReached) {
  Game g;
  seed(g.settings_file(), /*marker=*/false, {{"GET_LEVEL_NO", 7}});
  auto& dev = g.launch();
  EXPECT_THAT(settings_writes(dev.calls()),
              ElementsAre("settings set-flag \"isRunMoreThanOnce\" true"));
  EXPECT_THAT(dev.logs(), ElementsAre("GET_LEVEL_NO===7"));
}

TEST(Launch, HintsAreRefilledWhateverTheStoreHolds) {
  Game g;
  seed(g.settings_file(), /*marker=*/true, {{"Level_3_Get_Hint", 0}});
  g.launch();
  EXPECT_EQ(g.open_level(3).Hint_Display->text(), "2");
}

TEST(Launch, RelaunchAfterMutingHasSoundAgain) {
  Game g;
  auto& first = g.launch();
  g.tap_centre(g.screen<MainScreen>()->sound_btn);
  ASSERT_EQ(MUSIC, 0);
  ASSERT_THAT(first.calls(), Contains("music volume 0.0"));

  auto& dev = g.launch();
  EXPECT_EQ(MUSIC, 1);
  EXPECT_THAT(dev.calls(), Not(Contains(::testing::StartsWith("music volume"))));
  EXPECT_EQ(g.screen<MainScreen>()->sound_btn->file(), "sound_btn.png");
}

// The running scene as the dump shows it, without what differs between two
// runs that saw the same thing: the device clock and the arrival numbers, which
// keep counting across engines.
nlohmann::json scene_as_shown(TestDevice& dev) {
  nlohmann::json scene = dev.dump()["scene"];
  const auto strip = [](auto& self, nlohmann::json& node) -> void {
    node.erase("arrival");
    for (auto& child : node["children"]) self(self, child);
  };
  strip(strip, scene);
  return scene;
}

// Plays a little on the main screen, optionally with a spell in the background,
// and returns the scene as it stands afterwards.
nlohmann::json play_with_break(bool with_break) {
  Game g;
  auto& dev = g.launch();
  MainScreen* s = g.screen<MainScreen>();
  g.tap_centre(s->sound_btn);
  dev.wait(3.0);
  if (with_break) {
    const std::vector<int> before = game_state();
    const nlohmann::json scene = scene_as_shown(dev);
    std::size_t from = dev.transcript().size();
    const std::uint64_t frames = dev.director().frame_count();

    dev.background();
    EXPECT_THAT(since(dev.transcript(), from),
                ElementsAre(traced("frame-loop stop"), traced("music pause")));
    from = dev.transcript().size();
    dev.wait(5.0);
    EXPECT_THAT(since(dev.transcript(), from), IsEmpty());
    EXPECT_EQ(scene_as_shown(dev), scene);
    EXPECT_EQ(dev.director().frame_count(), frames);

    dev.foreground();
    EXPECT_THAT(since(dev.transcript(), from),
                ElementsAre(traced("frame-loop start"), traced("music resume")));
    EXPECT_EQ(game_state(), before);
    EXPECT_EQ(g.screen<MainScreen>(), s);
  }
  dev.wait(1.0);
  return scene_as_shown(dev);
}

// After the break the screen goes on from where it stood, as if no time had passed.
TEST(Lifecycle, BackgroundPausesEverythingAndForegroundCarriesOnWithoutCatchingUp) {
  const nlohmann::json with_break = play_with_break(true);
  const nlohmann::json without = play_with_break(false);
  EXPECT_EQ(with_break, without);
}

}  // namespace
}  // namespace gloamfest::testing
