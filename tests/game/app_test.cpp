// The app shell: what a launch asks of the platform, what it keeps between
// launches, and what going to the background and back does.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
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

std::string traced(const std::string& call) { return platform::kTraceMark + call; }

std::vector<std::string> since(const std::vector<std::string>& lines, std::size_t from) {
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

std::vector<std::string> settings_writes(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c.starts_with("settings ")) out.push_back(c);
  return out;
}

// Writes values into a settings file as an earlier install would have left them.
void seed(const std::filesystem::path& file, bool marker,
          const std::vector<std::pair<std::string, int>>& ints) {
  backends::SqliteSettings store(file, [](std::string_view line) { ADD_FAILURE() << line; });
  if (marker) store.setBool(KEY_RUN_MORE_THAN_ONCE, true);
  for (const auto& [key, value] : ints) store.setInt(key, value);
}

// A launch on a device set up by hand, for platform conditions the fixture does not make.
struct HandLaunch {
  explicit HandLaunch(bool platform_render_view, int failing_layer_setups = 0) {
    reset_game_state();
    device::DeviceOptions o;
    o.platform_render_view = platform_render_view;
    o.native_entry = [] { gloamfest_native_init(nullptr, nullptr); };
    dev = std::make_unique<device::Device>(std::move(o));
    dev->engine().failLayerSetups(failing_layer_setups);
    dev->start();
    dev->frames(1);
  }
  std::unique_ptr<device::Device> dev;
};

TEST(Launch, FreshInstallRunsTheStartSequenceInOrder) {
  Game g;
  auto& dev = g.launch();
  EXPECT_THAT(
      dev.recorder().transcript(),
      ElementsAre(traced("system-log D main gloamfest_native_init"),
                  traced("context-attributes 8 8 8 8 24 8"),
                  traced("render-view create \"My Game\""), traced("render-view set \"My Game\""),
                  traced("display-stats off"), traced("ads banner 1"),
                  traced("music play \"BGM.mp3\" loop"), traced("scene run MainScreen"),
                  traced("settings set-flag \"isRunMoreThanOnce\" true"),
                  traced("settings set-int \"GET_LEVEL_NO\" 0"), "GET_LEVEL_NO===0"));
  EXPECT_EQ(Get_Level_No, 0);
  EXPECT_EQ(MUSIC, 1);
  EXPECT_NE(g.screen<MainScreen>(), nullptr);
  EXPECT_TRUE(dev.director().isAnimating());
  EXPECT_FALSE(dev.director().displayStats());
}

TEST(Launch, KeepsTheRenderViewThePlatformMade) {
  HandLaunch h(/*platform_render_view=*/true);
  const auto& calls = h.dev->calls();
  EXPECT_THAT(calls, Not(Contains("render-view create \"My Game\"")));
  EXPECT_THAT(calls, Not(Contains("render-view set \"My Game\"")));
  ASSERT_NE(h.dev->director().renderView(), nullptr);
  EXPECT_EQ(h.dev->director().renderView()->name(), "platform");
  EXPECT_THAT(calls, Contains("display-stats off"));
  EXPECT_THAT(h.dev->logs(), ElementsAre("GET_LEVEL_NO===0"));
}

TEST(Launch, MainScreenThatCannotBeBuiltStillFinishesTheLaunch) {
  HandLaunch h(/*platform_render_view=*/false, /*failing_layer_setups=*/1);
  const auto& calls = h.dev->calls();
  EXPECT_THAT(calls, Not(Contains(::testing::StartsWith("scene run"))));
  EXPECT_EQ(h.dev->scene(), nullptr);
  ASSERT_EQ(h.dev->logs().size(), 2u);
  EXPECT_TRUE(h.dev->logs()[0].starts_with("error:")) << h.dev->logs()[0];
  EXPECT_EQ(h.dev->logs()[1], "GET_LEVEL_NO===0");
  EXPECT_THAT(settings_writes(calls), ElementsAre("settings set-flag \"isRunMoreThanOnce\" true",
                                                  "settings set-int \"GET_LEVEL_NO\" 0"));
}

TEST(Launch, LaterLaunchLoadsTheLevelReachedWithoutMarkingAgain) {
  Game g;
  g.launch().settings().setInt(KEY_LEVEL_NO, 4);
  auto& dev = g.launch();
  EXPECT_THAT(settings_writes(dev.calls()), IsEmpty());
  EXPECT_EQ(Get_Level_No, 4);
  EXPECT_THAT(dev.logs(), ElementsAre("GET_LEVEL_NO===4"));
  EXPECT_NE(g.screen<MainScreen>(), nullptr);
}

TEST(Launch, StoreThatLostTheLevelKeepsOnlyLevelOneOpen) {
  Game g;
  seed(g.settingsFile(), /*marker=*/true, {});
  auto& dev = g.launch();
  EXPECT_THAT(settings_writes(dev.calls()), IsEmpty());
  EXPECT_EQ(Get_Level_No, 0);
  EXPECT_THAT(dev.logs(), ElementsAre("GET_LEVEL_NO===0"));
}

TEST(Launch, HintCountersComeFromTheStoreWhenPossible) {
  struct Case {
    int level;
    std::optional<int> stored;
    int expected;
  };
  // Each level gets its own value, so a counter read from the wrong key shows.
  const Case cases[] = {
      {1, std::nullopt, 2},
      {2, 0, 0},
      {3, 1, 1},
      {4, 2, 2},
      {5, 3, 2},
      {6, -1, 2},
      {7, 1, 1},
      {8, 0, 0},
      {9, std::nullopt, 2},
      {10, 0, 0},
  };
  std::vector<std::pair<std::string, int>> stored;
  for (const Case& c : cases)
    if (c.stored) stored.emplace_back(hint_key(c.level), *c.stored);
  Game g;
  seed(g.settingsFile(), /*marker=*/true, stored);
  auto& dev = g.launch();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    EXPECT_EQ(*level_hints(c.level), c.expected);
  }
  EXPECT_THAT(settings_writes(dev.calls()), IsEmpty());
}

TEST(Launch, RelaunchAfterMutingHasSoundAgain) {
  Game g;
  auto& first = g.launch();
  g.tapCentre(g.screen<MainScreen>()->sound_btn);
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
nlohmann::json scene_as_shown(device::Device& dev) {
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
  g.tapCentre(s->sound_btn);
  dev.wait(3.0);
  if (with_break) {
    const auto state = [] {
      std::vector<int> v{MUSIC, Get_Level_No, counter};
      for (int k = 1; k <= LEVEL_COUNT; ++k) v.insert(v.end(), {*level_hints(k), *level_score(k)});
      return v;
    };
    const std::vector<int> before = state();
    const nlohmann::json scene = scene_as_shown(dev);
    std::size_t from = dev.recorder().transcript().size();
    const std::uint64_t frames = dev.director().frameCount();

    dev.background();
    EXPECT_THAT(since(dev.recorder().transcript(), from),
                ElementsAre(traced("frame-loop stop"), traced("music pause")));
    from = dev.recorder().transcript().size();
    dev.wait(5.0);
    EXPECT_THAT(since(dev.recorder().transcript(), from), IsEmpty());
    EXPECT_EQ(scene_as_shown(dev), scene);
    EXPECT_EQ(dev.director().frameCount(), frames);

    dev.foreground();
    EXPECT_THAT(since(dev.recorder().transcript(), from),
                ElementsAre(traced("frame-loop start"), traced("music resume")));
    EXPECT_EQ(state(), before);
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
