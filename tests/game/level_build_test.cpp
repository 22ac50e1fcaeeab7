// A level as it stands when it has just been built and through its first two
// seconds, on three screens: where everything is, what moves in and when, the
// parked panel, and what the build leaves alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "level/level_scene.h"
#include "level/levels.h"
#include "tests/game/game_fixture.h"
#include "tests/game/level_expectations.h"

namespace gloamfest::testing {
namespace {

using platform::Node;
using platform::NodeKind;
using platform::Size;
using platform::Vec2;

// The factors are 1 and 1, 2 and 2, then 1.25 and 0.9375; the last pair differs between the axes
// and so catches a swapped x and y.
const std::array<Size, 3> kScreens{{{1024, 768}, {2048, 1536}, {1280, 720}}};

std::string screen_name(Size s) {
  return std::to_string(static_cast<int>(s.width)) + "x" +
         std::to_string(static_cast<int>(s.height));
}

// The screen factors as the game is meant to work them out.
struct Factors {
  // Kept in float, because the positions and scales worked out from these are compared exactly. On
  // 1280 x 720 the design point (334, 80) becomes (417.5, 75).
  float x, y;
  explicit Factors(Size s) : x(s.width / 1024.0f), y(s.height / 768.0f) {}
  Vec2 at(float dx, float dy) const { return {dx * x, dy * y}; }
  Vec2 at(DesignXy p) const { return at(p.x, p.y); }
};

// The strip picture and the hidden object of one number share this file; object 3 of level 5 is
// Real_Object_lvl_5_3.png.
std::string object_file(int level, int object) {
  return "Real_Object_lvl_" + std::to_string(level) + "_" + std::to_string(object) + ".png";
}

// What a child of the level's layer should be.
struct ExpectedNode {
  std::string what;
  const Node* member;  // the layer's pointer that should name this node
  NodeKind kind;
  std::string label;  // picture or particle file, or text
  Vec2 position;
  float scale_x, scale_y;
  int depth;
  bool visible = true;
};

// The kind decides the cast, so each cast meets its own type. Button rows fall to the default and
// give an empty label, as build_order expects of them.
std::string label_of(const Node& n) {
  switch (n.kind()) {
    case NodeKind::kPicture: return static_cast<const platform::Picture&>(n).file();
    case NodeKind::kParticles: return static_cast<const platform::Particles&>(n).file();
    case NodeKind::kText: return static_cast<const platform::Text&>(n).text();
    default: return {};
  }
}

// Every child of the layer in the order the build makes them.
std::vector<ExpectedNode> build_order(const LevelScene& scene, const ExpectedLevel& e,
                                      Size screen) {
  // Particles, button rows and the hint count keep a scale of 1, though their places follow the
  // screen. Movers are listed where they start, at -100 or 900, since a level has run a single
  // frame when it is checked.
  const Factors f(screen);
  const auto pic = NodeKind::kPicture;
  std::vector<ExpectedNode> n{
      {"background",
       scene.Bg_Picture,
       pic,
       e.bg,
       {screen.width / 2, screen.height / 2},
       f.x,
       f.y,
       0},
      {"decoration", scene.Decoration_Picture, pic, e.decoration, f.at(e.decoration_at), f.x, f.y,
       0},
      {"particles", scene.Level_Particle, NodeKind::kParticles, e.particles, f.at(e.particles_at),
       1, 1, 1},
      {"left buttons", scene.Left_Button_Bar, NodeKind::kButtonRow, "", f.at(132, 80), 1, 1, 2},
      {"right buttons", scene.Right_Button_Bar, NodeKind::kButtonRow, "", f.at(919, 80), 1, 1, 2},
      {"score icon", scene.Score_Icon, pic, "score.png", f.at(106, -100), f.x, f.y, 2},
      {"time icon", scene.Time_Icon, pic, "time.png", f.at(900, -100), f.x, f.y, 2},
      {"score text", scene.Score_Display, NodeKind::kText, "00", f.at(170, -100), f.x, f.y, 3},
      {"clock text", scene.Time_Display, NodeKind::kText, "00:00", f.at(970, -100), f.x, f.y, 3},
      {"strip background", scene.Bottom_Panel, pic, "Bg_Bouttom_panel.png", f.at(522, 100), f.x,
       f.y, 2},
  };
  for (int i = 1; i <= 10; ++i) {
    // Multiplied in double and rounded to float at the end: expect_node allows no tolerance, so
    // the order of rounding matters.
    float sx = static_cast<float>(static_cast<double>(f.x) * e.strip_scale);
    float sy = static_cast<float>(static_cast<double>(f.y) * e.strip_scale);
    // One object in a level can have its own factor, which replaces strip_scale and does not
    // multiply it.
    if (i == e.odd_strip_object) sx = e.odd_strip_factor * f.x, sy = e.odd_strip_factor * f.y;
    // The remainder gives objects 1 and 6 the first slot and 5 and 10 the last, so two pictures
    // wait on the same spot.
    n.push_back({"strip picture " + std::to_string(i), scene.Panel_Object[i], pic,
                 object_file(e.level, i), f.at(kSlotX[(i - 1) % 5], 900), sx, sy, 20});
  }
  // A loop of its own, because all ten strip pictures are built before the first hidden object.
  for (int i = 1; i <= 10; ++i)
    n.push_back({"hidden object " + std::to_string(i), scene.Real_Object[i], pic,
                 object_file(e.level, i), f.at(e.objects[i - 1]), f.x, f.y, 1});
  // Reads the level's counter at the time of the check, so the counter must not change between the
  // build and this call.
  n.push_back({"hint count", scene.Hint_Display, NodeKind::kText, std::to_string(*e.hints),
               f.at(201, 100), 1, 1, 10});
  // The background is hidden in place, whereas the other panel parts stay visible and are parked
  // 1000 design units to the right.
  n.push_back({"panel background", scene.Panel_Bg, pic, "bg_panel.png", f.at(512, 384), f.x, f.y,
               20, false});
  n.push_back(
      {"panel title", scene.Panel_Title, pic, "Game-Pause_tx.png", f.at(1526, 484), f.x, f.y, 20});
  n.push_back(
      {"resume", scene.Resume_Button, pic, "Resume_panal_btn.png", f.at(1512, 403), f.x, f.y, 20});
  n.push_back({"next level", scene.Next_Level_Button, pic, "nxt_lvl_btn.png", f.at(1512, 403), f.x,
               f.y, 20});
  n.push_back({"replay", scene.Refresh_Button, pic, "panal_refresh_btn.png", f.at(1512, 315), f.x,
               f.y, 20});
  n.push_back(
      {"home", scene.Home_Button, pic, "Home_panal_btn.png", f.at(1512, 230), f.x, f.y, 20});
  return n;
}

// Checks identity first, so a failure tells a wrong member pointer from a wrong property. Floats
// are compared exactly.
void expect_node(const Node& actual, const ExpectedNode& want) {
  SCOPED_TRACE(want.what);
  EXPECT_EQ(&actual, want.member);
  EXPECT_EQ(actual.kind(), want.kind);
  EXPECT_EQ(label_of(actual), want.label);
  EXPECT_EQ(actual.position(), want.position);
  EXPECT_EQ(actual.scale_x(), want.scale_x);
  EXPECT_EQ(actual.scale_y(), want.scale_y);
  EXPECT_EQ(actual.depth(), want.depth);
  EXPECT_EQ(actual.is_visible(), want.visible);
}

struct LevelOnScreen {
  int level;
  Size screen;
};

// GoogleTest finds this overload by its name and prints the case with it when a test fails.
void PrintTo(const LevelOnScreen& c, std::ostream* os) {
  *os << "level " << c.level << " on " << screen_name(c.screen);
}

// GoogleTest accepts letters, digits and underscores in these names, hence Level3_1280x720 and no
// spaces.
std::string case_name(const ::testing::TestParamInfo<LevelOnScreen>& info) {
  return "Level" + std::to_string(info.param.level) + "_" + screen_name(info.param.screen);
}

// Ten levels on three screens make 30 cases, and each runs every test of the suite.
std::vector<LevelOnScreen> every_level_on_every_screen() {
  std::vector<LevelOnScreen> cases;
  for (int level = 1; level <= 10; ++level)
    for (Size s : kScreens) cases.push_back({level, s});
  return cases;
}

class LevelBuild : public ::testing::TestWithParam<LevelOnScreen> {
 protected:
  // Levels count from 1 and the table from 0.
  const ExpectedLevel& expected() const { return kExpectedLevels[GetParam().level - 1]; }
  // The scene belongs to the game held in g_, so the reference lasts until another open() or the
  // end of the test. One frame has already run when it returns.
  LevelScene& open() {
    g_ = std::make_unique<Game>(GetParam().screen);
    g_->launch();
    return g_->open_level(GetParam().level);
  }
  Game& game() { return *g_; }

 private:
  std::unique_ptr<Game> g_;
};

TEST_P(LevelBuild, EveryNodeStandsWhereItsLevelSaysInDrawingOrder) {
  LevelScene& scene = open();
  const std::vector<ExpectedNode> built = build_order(scene, expected(), GetParam().screen);
  const auto& children = scene.children();
  // Fatal on a mismatch, since the loops below index both lists together.
  ASSERT_EQ(children.size(), built.size());

  // Arrival follows the build order.
  std::vector<const Node*> by_arrival;
  for (const auto& c : children) by_arrival.push_back(c.get());
  // The children are kept in drawing order, so the build order has to be recovered from their
  // arrival numbers.
  std::sort(by_arrival.begin(), by_arrival.end(),
            [](const Node* a, const Node* b) { return a->arrival() < b->arrival(); });
  for (std::size_t i = 0; i < built.size(); ++i) expect_node(*by_arrival[i], built[i]);

  // Drawing goes by depth, and within a depth by the build order.
  std::vector<ExpectedNode> drawn = built;
  // The sort must be stable: background and decoration share depth 0, and the background has to
  // stay first or it would cover the decoration.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const ExpectedNode& a, const ExpectedNode& b) { return a.depth < b.depth; });
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE("drawn " + std::to_string(i));
    EXPECT_EQ(children[i].get(), drawn[i].member) << drawn[i].what;
  }

  for (const platform::Text* t : {scene.Score_Display, scene.Time_Display, scene.Hint_Display}) {
    SCOPED_TRACE(t->text());
    EXPECT_EQ(t->font_file(), "COASBL_.TTF");
    EXPECT_EQ(t->color(), platform::kWhite);
  }
  // Font sizes are the same on every screen. The two top bar texts grow by their scale, while the
  // hint count stays at scale 1.
  EXPECT_EQ(scene.Score_Display->font_size(), 25);
  EXPECT_EQ(scene.Time_Display->font_size(), 25);
  EXPECT_EQ(scene.Hint_Display->font_size(), 30);
}

// Looks at the buttons inside the two rows, which the check of the layer's children does not
// reach.
TEST_P(LevelBuild, TopBarButtonsRestAtScreenScaleTwentyPointsApart) {
  LevelScene& scene = open();
  const Factors f(GetParam().screen);
  struct Row {
    const platform::ButtonRow* row;
    const platform::ImageButton* first;
    const platform::ImageButton* second;
    const char* first_file;
    const char* second_file;
  };
  for (const Row& r : {Row{scene.Left_Button_Bar, scene.pause_button, scene.Hint_button,
                           "pause_btn.png", "hint_btn.png"},
                       Row{scene.Right_Button_Bar, scene.level_button, scene.sound_button,
                           "Bg_menu_img.png", "sound_btn.png"}}) {
    SCOPED_TRACE(r.first_file);
    ASSERT_EQ(r.row->children().size(), 2u);
    EXPECT_EQ(r.row->children()[0].get(), r.first);
    EXPECT_EQ(r.row->children()[1].get(), r.second);
    EXPECT_EQ(r.first->normal_picture()->file(), r.first_file);
    EXPECT_EQ(r.first->pressed_picture()->file(), r.first_file);
    // The sound button shows sound_btn.png here because a launch starts with music on.
    EXPECT_EQ(r.second->normal_picture()->file(), r.second_file);
    EXPECT_EQ(r.second->pressed_picture()->file(), r.second_file);
    for (const platform::ImageButton* b : {r.first, r.second}) {
      EXPECT_EQ(b->scale_x(), f.x);
      EXPECT_EQ(b->scale_y(), f.y);
    }
    // The row is unscaled, so its own space is in screen points.
    const platform::Rect a = r.first->bounding_box(), b = r.second->bounding_box();
    // The gap is 20 screen points on all three screens, not a design distance times the factor.
    // The small tolerance allows for float rounding in the boxes.
    EXPECT_NEAR(b.x - a.max_x(), 20.0, 1e-3);
    EXPECT_NEAR((a.x + b.max_x()) / 2, 0.0, 1e-3) << "the pair is centred on the row";
  }
}

// Steps frame by frame and notes when each mover was last at its start and first at its target,
// which pins both the delay and the length of the move.
TEST_P(LevelBuild, TopBarSlidesInByOneAndAHalfSecondsAndStripDropsInByTwo) {
  LevelScene& scene = open();
  const Factors f(GetParam().screen);
  struct Mover {
    std::string what;
    const Node* node;
    Vec2 from, to;
    int last_frame_at_start = 0;
    int first_frame_at_target = 0;
    bool left_target = false;
  };
  // The order is relied on below: the top bar takes entries 0 to 3, and strip picture i is entry 3
  // + i. The icons rise straight, while the texts also shift left, by 20 and 30 units.
  std::vector<Mover> movers{
      {"score icon", scene.Score_Icon, f.at(106, -100), f.at(106, 634)},
      {"time icon", scene.Time_Icon, f.at(900, -100), f.at(900, 634)},
      {"score text", scene.Score_Display, f.at(170, -100), f.at(150, 634)},
      {"clock text", scene.Time_Display, f.at(970, -100), f.at(940, 634)},
  };
  for (int i = 1; i <= 10; ++i) {
    const float x = kSlotX[(i - 1) % 5];
    // The second five have their start as target too, as they must not move within these frames.
    movers.push_back({"strip picture " + std::to_string(i), scene.Panel_Object[i], f.at(x, 900),
                      i <= 5 ? f.at(x, 80) : f.at(x, 900)});
  }

  // Frame 1 is the one that entered the scene; at 60 frames a second frame n
  // ends n / 60 s after the build.
  for (int frame = 1; frame <= 150; ++frame) {
    if (frame > 1) game().dev().frames(1);
    for (Mover& m : movers) {
      // Exact comparison works because a finished move must land on its target and not just near
      // it.
      const Vec2 p = m.node->position();
      if (p == m.from) m.last_frame_at_start = frame;
      if (p == m.to && m.first_frame_at_target == 0) m.first_frame_at_target = frame;
      // Set when a mover leaves its target again, as an overshoot or a second move would make it
      // do.
      if (p != m.to && m.first_frame_at_target != 0) m.left_target = true;
    }
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(movers[i].what);
    // Frame 60 ends the first second, and frame 90 is one and a half seconds.
    EXPECT_EQ(movers[i].last_frame_at_start, 60);
    EXPECT_EQ(movers[i].first_frame_at_target, 90);
    EXPECT_FALSE(movers[i].left_target);
  }
  for (int i = 1; i <= 5; ++i) {
    const Mover& m = movers[static_cast<std::size_t>(3 + i)];
    SCOPED_TRACE(m.what);
    EXPECT_EQ(m.last_frame_at_start, 60);
    // All five set off together and arrive a tenth of a second apart: picture 1 at frame 96, or
    // 1.6 seconds, and picture 5 at frame 120, or 2 seconds.
    EXPECT_EQ(m.first_frame_at_target, 90 + 6 * i);
    EXPECT_FALSE(m.left_target);
  }
  for (int i = 6; i <= 10; ++i) {
    const Mover& m = movers[static_cast<std::size_t>(3 + i)];
    SCOPED_TRACE(m.what);
    // The last frame watched, so the picture was still at its start throughout.
    EXPECT_EQ(m.last_frame_at_start, 150) << "waits above the screen";
  }
}

TEST_P(LevelBuild, PointTablesHoldScreenPointsSharedBySlot) {
  LevelScene& scene = open();
  const Factors f(GetParam().screen);
  for (const auto* table :
       {&scene.Object_Start_Pos, &scene.Object_Panel_Pos, &scene.Object_Exit_Pos})
    EXPECT_EQ((*table)[0], Vec2{}) << "entry 0 is never used";
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    const float x = kSlotX[(i - 1) % 5];
    EXPECT_EQ(scene.Object_Start_Pos[i], f.at(x, 900));
    EXPECT_EQ(scene.Object_Panel_Pos[i], f.at(x, 80));
    EXPECT_EQ(scene.Object_Exit_Pos[i], f.at(x, -50));
  }
  // The second five use the first five's slots, so a picture that takes over from another lands
  // exactly where that one lay.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(scene.Object_Start_Pos[i], scene.Object_Start_Pos[i + 5]);
    EXPECT_EQ(scene.Object_Panel_Pos[i], scene.Object_Panel_Pos[i + 5]);
    EXPECT_EQ(scene.Object_Exit_Pos[i], scene.Object_Exit_Pos[i + 5]);
  }
  const Size s = GetParam().screen;
  // Worked by hand, so that a slip in Factors cannot hide by being on both sides: 334 and 80
  // double to 668 and 160, and on 1280 x 720 they become 417.5 and 75.
  if (s == Size{2048, 1536}) {
    EXPECT_EQ(scene.Object_Panel_Pos[1], (Vec2{668, 160}));
  }
  if (s == Size{1280, 720}) {
    EXPECT_EQ(scene.Object_Panel_Pos[1], (Vec2{417.5f, 75}));
  }
}

TEST_P(LevelBuild, StartsInIntroWithThePanelOutOfReach) {
  LevelScene& scene = open();
  Game& g = game();
  const Size s = GetParam().screen;

  // The lock covers the search for objects; the four image buttons answer even during the intro.
  EXPECT_TRUE(scene.is_Touch_Lock);
  // The one timer is the one that opens the search, so the clock is not running yet.
  EXPECT_EQ(scene.timer_names(), Lines{"touch_screen"});
  for (const platform::ImageButton* b :
       {scene.pause_button, scene.Hint_button, scene.level_button, scene.sound_button})
    EXPECT_TRUE(b->is_enabled());
  EXPECT_EQ(scene.Time_Left, 60);
  // The text does not follow Time_Left until the first tick, so it shows 00:00 with 60 seconds
  // left.
  EXPECT_EQ(scene.Time_Display->text(), "00:00");
  EXPECT_EQ(scene.Score_Display->text(), "00");

  // Left at zero by the build.
  EXPECT_EQ(scene.Right_Count, 0);
  EXPECT_EQ(scene.is_Right_Touch, 0);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(scene.Object_Found_Mark[i], 0);
    EXPECT_EQ(scene.is_Object_Found[i], 0);
    EXPECT_EQ(scene.is_Touch_Object[i], 0);
  }
  for (bool active : scene.is_Next_Object_Active) EXPECT_FALSE(active);
  // The build makes no particle or score popup, and these pointers must say so, not hold garbage.
  EXPECT_EQ(scene.Found_Particle, nullptr);
  EXPECT_EQ(scene.Plus_Score_Popup, nullptr);
  EXPECT_EQ(scene.Minus_Score_Popup, nullptr);
  EXPECT_EQ(scene.Panel_Object[0], nullptr);
  EXPECT_EQ(scene.Real_Object[0], nullptr);

  // The other parts are visible, so place alone keeps them away: the left edge of each must lie
  // beyond the screen's right edge.
  EXPECT_FALSE(scene.Panel_Bg->is_visible());
  for (const platform::Picture* p :
       {scene.Panel_Title, scene.Resume_Button, scene.Next_Level_Button, scene.Refresh_Button,
        scene.Home_Button})
    EXPECT_GT(p->bounding_box().x, s.width) << p->file() << " reaches onto the screen";

  // Taps all over the screen, away from the four image buttons, while object
  // search is locked: no panel button answers and the level stays.
  std::vector<platform::Rect> buttons;
  for (const platform::ButtonRow* row : {scene.Left_Button_Bar, scene.Right_Button_Bar})
    for (const auto& b : row->children()) {
      // A button's box is in its row's space. The row is unscaled, so adding its position is
      // enough to get screen points.
      platform::Rect r = b->bounding_box();
      r.x += row->position().x, r.y += row->position().y;
      buttons.push_back(r);
    }
  const std::size_t calls_before = g.dev().calls().size();
  for (int row = 0; row <= 32; ++row)
    for (int col = 0; col <= 32; ++col) {
      // A grid of 33 by 33 points with both edges included; on 1024 x 768 they are 32 points apart
      // across and 24 up.
      const Vec2 p{s.width * static_cast<float>(col) / 32, s.height * static_cast<float>(row) / 32};
      if (std::any_of(buttons.begin(), buttons.end(),
                      [&](const platform::Rect& r) { return r.contains(p); }))
        continue;
      g.dev().tap(p.x, p.y);
    }
  // Gives a scene change asked for by a tap the frame it needs to take effect.
  g.dev().frames(1);
  EXPECT_EQ(g.screen<LevelScene>(), &scene);
  // Not even the sound of a miss may be asked for, which shows that the taps were ignored and not
  // counted.
  EXPECT_TRUE(g.calls_since(calls_before).empty());
  EXPECT_TRUE(scene.is_Touch_Lock);
  EXPECT_FALSE(scene.Panel_Bg->is_visible());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelBuild, ::testing::ValuesIn(every_level_on_every_screen()),
                         case_name);

// --- what a level takes from, and leaves in, the game-wide state ----------------

TEST(LevelBuildState, HintCountIsTheLevelsOwnAndScoreIsLeftAlone) {
  Game g;
  g.launch();
  // Distinct counts show which counter each level copies; the level reached
  // and the running scores must not matter.
  for (int k = 1; k <= 10; ++k) *kExpectedLevels[k - 1].hints = 20 + k;
  Get_Level_No = 7;
  for (const ExpectedLevel& e : kExpectedLevels) {
    SCOPED_TRACE("level " + std::to_string(e.level));
    *e.score = 35;
    // Looks like a level left half played; the build must neither clear the count nor add to it.
    counter = 4;
    LevelScene& scene = g.open_level(e.level);
    EXPECT_EQ(scene.Hint_Count, 20 + e.level);
    EXPECT_EQ(scene.Hint_Display->text(), std::to_string(20 + e.level));
    EXPECT_EQ(scene.Score_Display->text(), "00");
    EXPECT_EQ(*e.score, 35);
    EXPECT_EQ(counter, 4);
    // Building copies the counter and spends nothing.
    EXPECT_EQ(*e.hints, 20 + e.level);
  }

  // Level 4 was built with 24 a moment ago, so a 1 here shows that the counter is read again at
  // each build.
  Level_4_HINTS = 1;
  EXPECT_EQ(g.open_level(4).Hint_Display->text(), "1");
}

TEST(LevelBuildState, SoundButtonShowsWhetherMusicIsOn) {
  struct Case {
    int music;
    const char* normal;
  };
  Game g;
  g.launch();
  for (const Case c : {Case{0, "mute_btn.png"}, Case{1, "sound_btn.png"}})
    for (int level = 1; level <= 10; ++level) {
      SCOPED_TRACE("MUSIC " + std::to_string(c.music) + ", level " + std::to_string(level));
      // Set before the level is opened, because the build chooses the picture.
      MUSIC = c.music;
      LevelScene& scene = g.open_level(level);
      EXPECT_EQ(scene.sound_button->normal_picture()->file(), c.normal);
      // The pressed picture does not depend on MUSIC.
      EXPECT_EQ(scene.sound_button->pressed_picture()->file(), "sound_btn.png");
      EXPECT_EQ(MUSIC, c.music);
    }
}

TEST(LevelBuildState, ALevelThatCannotBeSetUpGivesNoScene) {
  Game g;
  auto& dev = g.launch();
  const std::string before = g.scene_name();
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    // Arms a single failure: the first factory call uses it up and gives null, and the second must
    // succeed.
    fail_next_layer();
    EXPECT_EQ(level_factory(level)(), nullptr);
    EXPECT_NE(level_factory(level)(), nullptr) << "one failure spoils one build only";
  }
  dev.frames(1);
  EXPECT_EQ(g.scene_name(), before) << "the running screen stays";
}

TEST(LevelBuildState, TwoScenesOfOneLevelShareNothingAndTouchNoGlobal) {
  Game g;
  auto& dev = g.launch();
  // The values differ from level to level, so a write to the wrong level's counter would change
  // the snapshot as well.
  MUSIC = 0, Get_Level_No = 6, counter = 3;
  for (int k = 1; k <= 10; ++k)
    *kExpectedLevels[k - 1].hints = k % 3, *kExpectedLevels[k - 1].score = 5 * k;
  const std::vector<int> before = game_state();
  const std::size_t calls_before = dev.calls().size();

  // Both scenes are alive at once, which is what would reveal a node or a table held in common.
  auto first = Level_5::createScene();
  auto second = Level_5::createScene();
  ASSERT_TRUE(first && second);
  auto* a = dynamic_cast<LevelScene*>(first->children().front().get());
  auto* b = dynamic_cast<LevelScene*>(second->children().front().get());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(a->Bg_Picture, b->Bg_Picture);
  EXPECT_NE(a->pause_button, b->pause_button);
  EXPECT_NE(a->Hint_Display, b->Hint_Display);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NE(a->Panel_Object[i], b->Panel_Object[i]);
    EXPECT_NE(a->Real_Object[i], b->Real_Object[i]);
  }
  // Fields and nodes of the first are changed while the second must keep its built state.
  a->Time_Left = 12;
  a->Right_Count = 4;
  a->Object_Found_Mark[3] = FOUND_MARK;
  a->Panel_Bg->set_visible(true);
  a->Real_Object[1]->set_position({1, 1});
  EXPECT_EQ(b->Time_Left, 60);
  EXPECT_EQ(b->Right_Count, 0);
  EXPECT_EQ(b->Object_Found_Mark[3], 0);
  EXPECT_FALSE(b->Panel_Bg->is_visible());
  // Object 1 of level 5 in design units, which equal screen points on the default 1024 x 768.
  EXPECT_EQ(b->Real_Object[1]->position(), (Vec2{367, 261}));

  // One runs and is released, the other is dropped unseen.
  dev.director().replace_scene(std::move(first));
  dev.frames(1);
  second.reset();
  dev.director().replace_scene(std::make_unique<platform::Scene>("elsewhere"));
  dev.frames(1);
  // The snapshot was taken before either scene was made, so this covers building, running a frame
  // and both ways of release.
  EXPECT_EQ(game_state(), before);
  // The list is exact: the scene that was dropped unseen leaves no call at all.
  EXPECT_EQ(g.calls_since(calls_before),
            (std::vector<std::string>{"scene replace Level_5", "scene replace elsewhere"}))
      << "building and releasing a level asks nothing else of the platform";
}

}  // namespace
}  // namespace gloamfest::testing
