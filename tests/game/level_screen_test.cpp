// The level-select screen, played as a person plays it: from the main screen's
// play button, tapping the tiles and the page and home buttons.

#include "menus/level_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "tests/game/game_fixture.h"

namespace gloamfest::testing {
namespace {

using platform::Color;
using platform::Rect;
using platform::Vec2;

// Tiles wait here, right of the screen, until their page is first shown.
constexpr float kFirstParking = 2024;

// Taps the main screen's play button, wherever the screen size puts it, and
// waits out the 2.0 s fade.
level_screen* open_level_select(Game& g) {
  // The play button sits at design {520, 256}, so the tap is scaled per axis: on 1280 x 720 it
  // lands at {650, 240}. Callers check the returned pointer before using it, since a failed visit
  // leaves another screen in place.
  auto& dev = g.dev();
  const platform::Size size = dev.director().visible_size();
  dev.tap(520 * size.width / 1024, 256 * size.height / 768);
  g.settle();
  return g.screen<level_screen>();
}

// Levels count from 1 and the tiles from 0. Level 0 would wrap round to a huge index, so pass 1 to
// 10 only.
platform::Picture* tile(level_screen* s, int level) {
  return s->level_tiles[static_cast<std::size_t>(level - 1)];
}

// `from` is the length of the call list noted before the action under test. The entries keep their
// "effect " prefix, so they compare directly with lists such as kTapSound.
std::vector<std::string> effects_since(Game& g, std::size_t from) {
  return with_prefix(g.calls_since(from), "effect ");
}

// Logs and calls are separate lists, so `from` must come from dev.logs().size(); a mark taken from
// the calls would cut at the wrong place.
std::vector<std::string> logs_since(Game& g, std::size_t from) {
  return since(g.dev().logs(), from);
}

// The order counts: running effects are stopped first, since a stop after the play would silence
// the new sound as well.
const std::vector<std::string> kTapSound = {"effect stop-all", "effect play \"Level_Finish1.mp3\""};

// Far below a pixel, far above the float rounding of a move's frame steps.
constexpr float kPlace = 0.01f;

// For nodes that have finished a move. Both axes are checked even if the first is off, so a
// failure shows the whole position.
void expect_at(const platform::Node* node, Vec2 at) {
  EXPECT_NEAR(node->position().x, at.x, kPlace);
  EXPECT_NEAR(node->position().y, at.y, kPlace);
}

// Every tile of page p at its place, in design units: the pages before it
// parked left, the pages after it at `right_x` (where they first waited, or
// where a backward move left them).
void expect_page(level_screen* s, int p, float right_x, int right_from_level = 0) {
  // Page p shows levels 2p + 1 and 2p + 2. For p = 1, tiles 1 and 2 are at -1500, tile 3 at 270,
  // tile 4 at 730, and tiles 5 to 10 at right_x.
  SCOPED_TRACE("page " + std::to_string(p));
  for (int level = 1; level <= 10; ++level) {
    float x = right_x;
    if (level < 2 * p + 1) x = -1500;
    if (level == 2 * p + 1) x = 270;
    if (level == 2 * p + 2) x = 730;
    // Comes last so that it overrides right_x for tiles whose page was never shown: they still
    // wait at their first parking place even when others were sent back to 1500. With the default
    // 0 it changes nothing.
    if (right_from_level > 0 && level >= right_from_level) x = kFirstParking;
    SCOPED_TRACE("tile " + std::to_string(level));
    expect_at(tile(s, level), {x, 400});
  }
}

// Looks only for "move-to", so a tile running some other action does not count as moving.
bool any_tile_moving(level_screen* s) {
  for (int level = 1; level <= 10; ++level)
    for (const auto& name : tile(s, level)->action_names())
      if (name == "move-to") return true;
  return false;
}

TEST(LevelSelectScreen, BuildsItsPicturesInDesignPlacesAndAsksForAnAd) {
  Game g;
  auto& dev = g.launch();
  // Noted after launch, so that calls made while the game starts are not counted as the level
  // screen's.
  const std::size_t before = dev.calls().size();
  level_screen* s = open_level_select(g);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(g.scene_name(), "level_screen");
  EXPECT_EQ(s->page_index, 0);

  // One full-screen ad per build, asked for before the screen is shown.
  const auto calls = g.calls_since(before);
  const auto ad = std::find(calls.begin(), calls.end(), "ads full-screen");
  const auto shown = std::find(calls.begin(), calls.end(), "scene replace level_screen fade 2.0");
  ASSERT_NE(ad, calls.end());
  EXPECT_LT(ad, shown);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ads full-screen"), 1);

  struct Expected {
    const platform::Picture* node;
    std::string file;
    Vec2 at;
    int opacity;
  };
  // Listed in creation order, because each entry is compared with the child at the same index. The
  // level reached is still 0 here, yet tile 1 is open at opacity 255 while the locked ones have
  // 200.
  std::vector<Expected> expected = {
      {s->Bg_Picture, "Level_bg.png", {510, 384}, 255},
      {s->home_btn, "home_btn.png", {78, 612}, 255},
      {tile(s, 1), "level_1.png", {270, 400}, 255},
      {tile(s, 2), "level_2.png", {730, 400}, 200},
  };
  for (int level = 3; level <= 10; ++level)
    expected.push_back(
        {tile(s, level), "level_" + std::to_string(level) + ".png", {kFirstParking, 400}, 200});
  expected.push_back({s->next_btn, "next_btn.png", {857, 140}, 255});
  expected.push_back({s->previous_btn, "previous_btn.png", {178, 140}, 255});

  // All at depth 0, so they draw in the order they were made.
  const auto& children = s->children();
  // Must stop the test on a mismatch, since the loop below indexes the children by the expected
  // count: 2 pictures, 10 tiles and 2 page buttons make 14.
  ASSERT_EQ(children.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(e.file);
    EXPECT_EQ(children[i].get(), e.node);
    EXPECT_EQ(e.node->file(), e.file);
    // Exact comparison works here because nothing has moved yet and both screen factors are 1.
    EXPECT_EQ(e.node->position(), e.at);
    EXPECT_FLOAT_EQ(e.node->scale_x(), 1);
    EXPECT_FLOAT_EQ(e.node->scale_y(), 1);
    EXPECT_EQ(e.node->opacity(), e.opacity);
    EXPECT_EQ(e.node->depth(), 0);
  }

  // Every visit builds the screen again, with a new ad and page 0.
  dev.tap(78, 612);
  g.settle();
  ASSERT_EQ(g.scene_name(), "MainScreen");
  // A fresh mark taken on the main screen, so the ad counted below belongs to the second visit
  // alone.
  const std::size_t second = dev.calls().size();
  ASSERT_NE(open_level_select(g), nullptr);
  const auto again = g.calls_since(second);
  EXPECT_EQ(std::count(again.begin(), again.end(), "ads full-screen"), 1);
}

TEST(LevelSelectScreen, OpenTilesFollowTheLevelReached) {
  struct Case {
    int level_reached;
    int open_up_to;
  };
  // The level reached opens that tile and those before it, but only from 1 to 10. Anything
  // outside, such as 11 or -1, falls back to tile 1 alone, and so does 0.
  const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}, {10, 10}, {11, 1}, {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Get_Level_No " + std::to_string(c.level_reached));
    Game g;
    g.launch();
    // Set after launch and before the visit, so the tiles are built with this value.
    Get_Level_No = c.level_reached;
    level_screen* s = open_level_select(g);
    ASSERT_NE(s, nullptr);
    for (int level = 1; level <= 10; ++level)
      EXPECT_EQ(tile(s, level)->opacity(), level <= c.open_up_to ? 255 : 200) << "tile " << level;
  }
}

TEST(LevelSelectScreen, PagesForwardAndBackAndStopsAtBothEnds) {
  Game g;
  auto& dev = g.launch();
  Get_Level_No = 10;
  level_screen* s = open_level_select(g);
  ASSERT_NE(s, nullptr);
  const std::size_t logs_before = dev.logs().size();
  const std::size_t calls_before = dev.calls().size();

  // Five pages hold the ten tiles, so four taps reach the last one, page 4 with levels 9 and 10.
  // Pages not yet shown still wait at 2024.
  for (int p = 1; p <= 4; ++p) {
    g.tap_centre(s->next_btn);
    // The index changes with the tap itself, while the tiles need up to half a second more to
    // arrive.
    EXPECT_EQ(s->page_index, p);
    dev.wait(0.5);
    EXPECT_FALSE(any_tile_moving(s));
    expect_page(s, p, kFirstParking);
  }

  // Next on the last page counts to 5 in the log but stays, and nothing moves.
  g.tap_centre(s->next_btn);
  EXPECT_EQ(s->page_index, 4);
  // One frame is enough for a wrongly started move to show up among the tile actions, before it
  // could finish unseen.
  dev.frames(1);
  EXPECT_FALSE(any_tile_moving(s));
  dev.wait(0.5);
  expect_page(s, 4, kFirstParking);

  // Going back sends the tiles of the page just left to 1500, not to their first place at 2024:
  // after the first step, tiles 9 and 10 are at 1500.
  for (int p = 3; p >= 0; --p) {
    g.tap_centre(s->previous_btn);
    EXPECT_EQ(s->page_index, p);
    dev.wait(0.5);
    expect_page(s, p, 1500);
  }

  g.tap_centre(s->previous_btn);
  EXPECT_EQ(s->page_index, 0);
  dev.frames(1);
  EXPECT_FALSE(any_tile_moving(s));
  dev.wait(0.5);
  expect_page(s, 0, 1500);

  // The log shows the page asked for, before it is held in range. The fifth Next logs 5 and stays
  // on 4, so the first Previous logs 3; at the other end -1 is logged and the page stays 0.
  EXPECT_EQ(with_prefix(logs_since(g, logs_before), "i = "),
            (std::vector<std::string>{"i = 1", "i = 2", "i = 3", "i = 4", "i = 5", "i = 3", "i = 2",
                                      "i = 1", "i = 0", "i = -1"}));
  // Paging never leaves the screen.
  EXPECT_TRUE(with_prefix(g.calls_since(calls_before), "scene ").empty());
  EXPECT_EQ(g.scene_name(), "level_screen");
}

TEST(LevelSelectScreen, PageButtonsPulseAndEndAtTheMeanScale) {
  // At 1280 x 720 the two axes differ, so the end of the pulse shows the mean.
  Game g({1280, 720});
  auto& dev = g.launch();
  level_screen* s = open_level_select(g);
  ASSERT_NE(s, nullptr);
  // The mean is 1.09375 and the pressed scale 2.1875 * 1.2 / 2 = 1.3125. The 1.2 is applied in
  // double and rounded to float once, at the end.
  const float m = (1.25f + 0.9375f) / 2;
  const auto pressed = static_cast<float>(static_cast<double>(1.25f + 0.9375f) * 1.2 / 2);

  for (platform::Picture* button : {s->next_btn, s->previous_btn}) {
    SCOPED_TRACE(button->file());
    // Buttons start with a scale per axis and end with one shared scale, so a press leaves them
    // slightly different from how they were built.
    EXPECT_FLOAT_EQ(button->scale_x(), 1.25f);
    EXPECT_FLOAT_EQ(button->scale_y(), 0.9375f);
    g.tap_centre(button);
    // The pulse takes 0.1 s to grow and 0.1 s to return, so each wait stops exactly at the end of
    // one half.
    dev.wait(0.1);
    EXPECT_FLOAT_EQ(button->scale_x(), pressed);
    EXPECT_FLOAT_EQ(button->scale_y(), pressed);
    dev.wait(0.1);
    EXPECT_FLOAT_EQ(button->scale_x(), m);
    EXPECT_FLOAT_EQ(button->scale_y(), m);
    dev.wait(0.5);
    EXPECT_TRUE(button->action_names().empty());
  }
}

TEST(LevelSelectScreen, OpenTilesOpenTheirLevelsThroughTheirOwnTransitions) {
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Game g;
    auto& dev = g.launch();
    Get_Level_No = 10;
    level_screen* s = open_level_select(g);
    ASSERT_NE(s, nullptr);
    // Whole-number division gives the page: levels 7 and 8 both need three taps on Next. The wait
    // lets each move end, so the tile is in place when tapped.
    for (int p = 0; p < (level - 1) / 2; ++p) {
      g.tap_centre(s->next_btn);
      dev.wait(0.5);
    }

    // Noted after the paging, because the page buttons play the same sounds as the tiles.
    const std::size_t before = dev.calls().size();
    g.tap_centre(tile(s, level));
    const std::string name = "Level_" + std::to_string(level);
    const char* kind = level == 1 ? "tile-fade-bottom-left" : level == 2 ? "row-fade-down" : "fade";
    std::vector<std::string> expected = {"scene replace " + name + " " + kind + " 1.0"};
    expected.insert(expected.end(), kTapSound.begin(), kTapSound.end());
    const auto calls = g.calls_since(before);
    // Scene and sound calls are compared apart, so their order relative to each other is not
    // checked here.
    EXPECT_EQ(with_prefix(calls, "scene "), std::vector<std::string>{expected[0]});
    EXPECT_EQ(with_prefix(calls, "effect "), kTapSound);

    // The tapped tile's tint shows on the outgoing screen while it fades.
    dev.wait(0.5);
    ASSERT_TRUE(dev.director().in_transition());
    EXPECT_EQ(dev.director().outgoing_scene()->name(), "level_screen");
    // During the transition the running scene is already the new level; the level select is only
    // the outgoing one.
    EXPECT_EQ(g.scene_name(), name);
    // Read half way through the 1.0 s transition, while the outgoing scene still holds the tile
    // that `s` leads to.
    const Color tint = tile(s, level)->color();
    EXPECT_NE(tint, platform::kWhite);
    EXPECT_LT(tint.b, 245);
    dev.wait(0.5);
    EXPECT_FALSE(dev.director().in_transition());
    EXPECT_EQ(g.scene_name(), name);
  }
}

TEST(LevelSelectScreen, LockedAndOffScreenTilesIgnoreTaps) {
  Game g;
  auto& dev = g.launch();
  level_screen* s = open_level_select(g);
  ASSERT_NE(s, nullptr);

  const std::size_t before = dev.calls().size();
  g.tap_centre(tile(s, 2));
  // Longer than the 1.0 s a level transition takes, so a level opened by mistake would have shown
  // itself by now.
  dev.wait(1.1);
  EXPECT_EQ(g.scene_name(), "level_screen");
  // Checks the whole call list, so a locked tile may neither change the scene nor make a sound.
  EXPECT_TRUE(g.calls_since(before).empty());
  EXPECT_EQ(tile(s, 2)->color(), platform::kWhite);
  EXPECT_TRUE(tile(s, 2)->action_names().empty());
  EXPECT_EQ(Get_Level_No, 0);

  // With every level open, page 1 shows levels 3 and 4: tile 1 is parked off
  // the screen, and a tap where it used to be opens level 3.
  Game h;
  auto& dev2 = h.launch();
  Get_Level_No = 10;
  s = open_level_select(h);
  ASSERT_NE(s, nullptr);
  h.tap_centre(s->next_btn);
  dev2.wait(0.5);
  const std::size_t on_page_1 = dev2.calls().size();
  dev2.tap(270, 400);
  EXPECT_EQ(with_prefix(h.calls_since(on_page_1), "scene "),
            std::vector<std::string>{"scene replace Level_3 fade 1.0"});
  EXPECT_EQ(tile(s, 1)->color(), platform::kWhite);
}

TEST(LevelSelectScreen, MovingTilesAreHitWhereTheyAreAndOverlapsOpenEachInOrder) {
  Game g;
  auto& dev = g.launch();
  Get_Level_No = 10;
  level_screen* s = open_level_select(g);
  ASSERT_NE(s, nullptr);

  // A quick second Next starts tiles 3 and 4 to the left from where they are,
  // 230 units apart, so for a while they cover one another.
  g.tap_centre(s->next_btn);
  dev.wait(0.25);
  g.tap_centre(s->next_btn);
  dev.wait(0.25);
  const Rect a = tile(s, 3)->bounding_box();
  const Rect b = tile(s, 4)->bounding_box();
  // The shared strip is cut to the visible width, 0 to 1024, so that its middle is a point on the
  // screen inside both tiles.
  const float left = std::max({a.x, b.x, 0.0f});
  const float right = std::min({a.max_x(), b.max_x(), 1024.0f});
  ASSERT_LT(left, right) << "tiles 3 and 4 no longer overlap on the screen";
  // The page button must not lie under the tap as well, or it would add its own sounds and start
  // another move.
  ASSERT_FALSE(s->next_btn->bounding_box().contains({(left + right) / 2, 400}));

  const std::size_t before = dev.calls().size();
  dev.tap((left + right) / 2, 400);
  const auto calls = g.calls_since(before);
  EXPECT_EQ(with_prefix(calls, "scene "),
            (std::vector<std::string>{"scene replace Level_3 fade 1.0",
                                      "scene replace Level_4 fade 1.0"}));
  // Both tiles react in full, so the stop and play pair appears twice, four entries in all.
  EXPECT_EQ(with_prefix(calls, "effect ").size(), 2 * kTapSound.size());
  // The later replace wins.
  g.settle();
  EXPECT_EQ(g.scene_name(), "Level_4");
}

TEST(LevelSelectScreen, OpeningLevelOneNeverLowersTheLevelReached) {
  struct Case {
    int before;
    int after;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{5, 5}, Case{10, 10}}) {
    SCOPED_TRACE("Get_Level_No " + std::to_string(c.before));
    Game g;
    g.launch();
    Get_Level_No = c.before;
    level_screen* s = open_level_select(g);
    ASSERT_NE(s, nullptr);
    g.tap_centre(tile(s, 1));
    // Checked straight after the tap: the level reached is raised from 0 to 1 at once, not when
    // the fade ends.
    EXPECT_EQ(Get_Level_No, c.after);
    g.settle();
    EXPECT_EQ(g.scene_name(), "Level_1");
  }
}

TEST(LevelSelectScreen, TapsSoundOnlyWhileMusicIsOn) {
  struct Case {
    const char* what;
    Vec2 at;
    int music;
    std::vector<std::string> effects;
  };
  const std::vector<std::string> none;
  const std::vector<std::string> button = {"effect play \"Button.mp3\""};
  // Previous sounds even on page 0, where it moves nothing. Home plays a single effect with no
  // stop before it, and a locked tile stays silent even with MUSIC at 1.
  const Case cases[] = {
      {"next", {857, 140}, 1, kTapSound},     {"next", {857, 140}, 0, none},
      {"previous", {178, 140}, 1, kTapSound}, {"previous", {178, 140}, 0, none},
      {"tile 1", {270, 400}, 1, kTapSound},   {"tile 1", {270, 400}, 0, none},
      {"home", {78, 612}, 1, button},         {"home", {78, 612}, 0, none},
      {"locked tile 2", {730, 400}, 1, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " with MUSIC " + std::to_string(c.music));
    Game g;
    auto& dev = g.launch();
    MUSIC = c.music;
    ASSERT_NE(open_level_select(g), nullptr);
    // Taken once the level select is open, so the play button's own sound stays out of the
    // comparison.
    const std::size_t before = dev.calls().size();
    dev.tap(c.at.x, c.at.y);
    EXPECT_EQ(effects_since(g, before), c.effects);
  }
}

TEST(LevelSelectScreen, HomeFadesBackToTheMainScreen) {
  Game g;
  auto& dev = g.launch();
  ASSERT_NE(open_level_select(g), nullptr);
  const std::size_t before = dev.calls().size();
  dev.tap(78, 612);
  EXPECT_EQ(with_prefix(g.calls_since(before), "scene "),
            std::vector<std::string>{"scene replace MainScreen fade 1.0"});
  dev.wait(0.5);
  EXPECT_TRUE(dev.director().in_transition());
  dev.wait(0.5);
  EXPECT_FALSE(dev.director().in_transition());
  EXPECT_EQ(g.scene_name(), "MainScreen");
  // The name alone is not enough: the running screen must also be a MainScreen object.
  EXPECT_NE(g.screen<MainScreen>(), nullptr);
}

TEST(LevelSelectScreen, AFailedBuildKeepsTheScreenAndItsState) {
  struct Case {
    const char* what;
    Vec2 at;
    std::string opened;
  };
  const Case cases[] = {{"tile 1", {270, 400}, "Level_1"}, {"home", {78, 612}, "MainScreen"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    auto& dev = g.launch();
    level_screen* s = open_level_select(g);
    ASSERT_NE(s, nullptr);
    const std::size_t calls_before = dev.calls().size();
    const std::size_t logs_before = dev.logs().size();

    // Makes the next layer creation fail, and only that one. It has to come after the level select
    // is open, or that screen would be the one to fail.
    fail_next_layer();
    dev.tap(c.at.x, c.at.y);
    dev.wait(1.1);
    // The same pointer as before the tap means the old screen was kept, not built anew.
    EXPECT_EQ(g.screen<level_screen>(), s);
    EXPECT_FALSE(dev.director().in_transition());
    // With no calls at all, neither the sound nor the scene change may happen before the new
    // screen has been built.
    EXPECT_TRUE(g.calls_since(calls_before).empty());
    EXPECT_EQ(Get_Level_No, 0);
    EXPECT_EQ(tile(s, 1)->color(), platform::kWhite);
    EXPECT_EQ(with_prefix(logs_since(g, logs_before), "error: ").size(), 1u);

    // Nothing was left half done: the same tap works once building does.
    dev.tap(c.at.x, c.at.y);
    g.settle();
    EXPECT_EQ(g.scene_name(), c.opened);
  }
}

TEST(LevelSelectScreen, QuickPageTapsStillLandEveryTileInPlace) {
  // Next then Previous within one page move.
  {
    Game g;
    auto& dev = g.launch();
    level_screen* s = open_level_select(g);
    ASSERT_NE(s, nullptr);
    g.tap_centre(s->next_btn);
    dev.wait(0.25);
    g.tap_centre(s->previous_btn);
    dev.wait(0.5);
    EXPECT_FALSE(any_tile_moving(s));
    // Tiles 3 and 4 had been called in, so Previous sends them to 1500. Tiles 5 to 10 were never
    // moved and stay at 2024, hence the 5.
    expect_page(s, 0, 1500, 5);
    g.tap_centre(tile(s, 1));
    g.settle();
    EXPECT_EQ(g.scene_name(), "Level_1");
  }
  // Two quick Nexts, then back to the start.
  {
    Game g;
    auto& dev = g.launch();
    level_screen* s = open_level_select(g);
    ASSERT_NE(s, nullptr);
    g.tap_centre(s->next_btn);
    dev.wait(0.25);
    g.tap_centre(s->next_btn);
    dev.wait(0.5);
    EXPECT_EQ(s->page_index, 2);
    // Tiles 3 and 4 were still coming in when the second Next sent them out again; they must end
    // at -1500 with tiles 1 and 2.
    expect_page(s, 2, kFirstParking);
    g.tap_centre(s->previous_btn);
    dev.wait(0.1);
    g.tap_centre(s->previous_btn);
    dev.wait(0.5);
    // Tiles 5 and 6 were on their way out when the second Previous came; they
    // finish it rather than stop half way across the screen.
    EXPECT_FALSE(any_tile_moving(s));
    expect_page(s, 0, 1500, 7);
    g.tap_centre(tile(s, 1));
    g.settle();
    EXPECT_EQ(g.scene_name(), "Level_1");
  }
}

TEST(LevelSelectScreen, TouchMovesAreLoggedAsWholePoints) {
  struct Case {
    Vec2 at;
    const char* line;
  };
  // Each coordinate is rounded to the nearest whole number and padded to three characters, so
  // 187.6 gives 188 and 5 gives two spaces and a 5.
  const Case cases[] = {{{412.4f, 187.6f}, "412 188"}, {{5, 7}, "  5   7"}};
  Game g;
  auto& dev = g.launch();
  ASSERT_NE(open_level_select(g), nullptr);
  for (const Case& c : cases) {
    const std::size_t before = dev.logs().size();
    // The touch starts away from the buttons and tiles. One log line for the whole down, move and
    // up shows that only the move is logged.
    dev.down(500, 700);
    dev.move(c.at.x, c.at.y);
    dev.up(c.at.x, c.at.y);
    EXPECT_EQ(logs_since(g, before), std::vector<std::string>{c.line});
  }
  EXPECT_EQ(g.scene_name(), "level_screen");
}

TEST(LevelSelectScreen, WideScreenScalesEachAxisOnItsOwn) {
  Game g({1280, 720});
  auto& dev = g.launch();
  Get_Level_No = 10;
  level_screen* s = open_level_select(g);
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->Scale_X, 1.25f);
  EXPECT_FLOAT_EQ(s->Scale_Y, 0.9375f);

  struct Expected {
    const platform::Picture* node;
    Vec2 at;
  };
  // Each place is the design place times its axis factor: parked tiles are at 2024 * 1.25 = 2530,
  // and the tile row is at 400 * 0.9375 = 375.
  const Expected expected[] = {
      {s->Bg_Picture, {637.5f, 360}},     {s->home_btn, {97.5f, 573.75f}},
      {tile(s, 1), {337.5f, 375}},        {tile(s, 2), {912.5f, 375}},
      {tile(s, 3), {2530, 375}},          {tile(s, 10), {2530, 375}},
      {s->next_btn, {1071.25f, 131.25f}}, {s->previous_btn, {222.5f, 131.25f}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.node->file());
    EXPECT_FLOAT_EQ(e.node->position().x, e.at.x);
    EXPECT_FLOAT_EQ(e.node->position().y, e.at.y);
    EXPECT_FLOAT_EQ(e.node->scale_x(), 1.25f);
    EXPECT_FLOAT_EQ(e.node->scale_y(), 0.9375f);
  }

  // Page moves aim at scaled places too.
  dev.tap(857 * 1.25f, 140 * 0.9375f);
  dev.wait(0.5);
  EXPECT_EQ(s->page_index, 1);
  // The parking place left of the screen is scaled as well: -1500 * 1.25 = -1875.
  expect_at(tile(s, 1), {-1875, 375});
  expect_at(tile(s, 2), {-1875, 375});
  expect_at(tile(s, 3), {337.5f, 375});
  expect_at(tile(s, 4), {912.5f, 375});

  const std::size_t before = dev.calls().size();
  // Taps are in screen points, so tile 4 is hit at 730 * 1.25 = 912.5, which shows that hit areas
  // follow the scaled places.
  dev.tap(912.5f, 375);
  EXPECT_EQ(with_prefix(g.calls_since(before), "scene "),
            std::vector<std::string>{"scene replace Level_4 fade 1.0"});
}

}  // namespace
}  // namespace gloamfest::testing
