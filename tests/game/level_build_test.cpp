// A level as it stands when it has just been built and through its first two
// seconds, on three screens: where everything is, what moves in and when, the
// parked panel and its faces, and what the build leaves alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "level/game_panel.h"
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

using Scene_Factory = std::unique_ptr<platform::Scene> (*)();
const std::array<Scene_Factory, 10> kFactories{
    &Level_1::createScene, &Level_2::createScene, &Level_3::createScene, &Level_4::createScene,
    &Level_5::createScene, &Level_6::createScene, &Level_7::createScene, &Level_8::createScene,
    &Level_9::createScene, &Level_10::createScene};

const std::array<Size, 3> kScreens{{{1024, 768}, {2048, 1536}, {1280, 720}}};

std::string screen_name(Size s) {
  return std::to_string(static_cast<int>(s.width)) + "x" +
         std::to_string(static_cast<int>(s.height));
}

// The screen factors as the game is meant to work them out.
struct Factors {
  float x, y;
  explicit Factors(Size s) : x(s.width / 1024.0f), y(s.height / 768.0f) {}
  Vec2 at(float dx, float dy) const { return {dx * x, dy * y}; }
  Vec2 at(Design_Xy p) const { return at(p.x, p.y); }
};

std::string object_file(int level, int object) {
  return "Real_Object_lvl_" + std::to_string(level) + "_" + std::to_string(object) + ".png";
}

Level_Scene& open_level(Game& g, int level) {
  g.dev().director().replaceScene(kFactories[level - 1]());
  g.dev().frames(1);
  Level_Scene* screen = g.screen<Level_Scene>();
  if (!screen) throw std::runtime_error("level " + std::to_string(level) + " is not running");
  return *screen;
}

// What a child of the level's layer should be.
struct Expected_Node {
  std::string what;
  const Node* member;  // the layer's pointer that should name this node
  NodeKind kind;
  std::string label;  // picture or particle file, or text
  Vec2 position;
  float scale_x, scale_y;
  int depth;
  bool visible = true;
};

std::string label_of(const Node& n) {
  switch (n.kind()) {
    case NodeKind::Picture: return static_cast<const platform::Picture&>(n).file();
    case NodeKind::Particles: return static_cast<const platform::Particles&>(n).file();
    case NodeKind::Text: return static_cast<const platform::Text&>(n).text();
    default: return {};
  }
}

// Every child of the layer in the order the build makes them.
std::vector<Expected_Node> build_order(const Level_Scene& L, const Expected_Level& e, Size screen) {
  const Factors f(screen);
  const auto pic = NodeKind::Picture;
  std::vector<Expected_Node> n{
      {"background", L.Bg_Picture, pic, e.bg, {screen.width / 2, screen.height / 2}, f.x, f.y, 0},
      {"decoration", L.Decoration_Picture, pic, e.decoration, f.at(e.decoration_at), f.x, f.y, 0},
      {"particles", L.Level_Particle, NodeKind::Particles, e.particles, f.at(e.particles_at), 1, 1,
       1},
      {"left buttons", L.Left_Button_Bar, NodeKind::ButtonRow, "", f.at(132, 80), 1, 1, 2},
      {"right buttons", L.Right_Button_Bar, NodeKind::ButtonRow, "", f.at(919, 80), 1, 1, 2},
      {"score icon", L.Score_Icon, pic, "score.png", f.at(106, -100), f.x, f.y, 2},
      {"time icon", L.Time_Icon, pic, "time.png", f.at(900, -100), f.x, f.y, 2},
      {"score text", L.Score_Display, NodeKind::Text, "00", f.at(170, -100), f.x, f.y, 3},
      {"clock text", L.Time_Display, NodeKind::Text, "00:00", f.at(970, -100), f.x, f.y, 3},
      {"strip background", L.Bottom_Panel, pic, "Bg_Bouttom_panel.png", f.at(522, 100), f.x, f.y,
       2},
  };
  for (int i = 1; i <= 10; ++i) {
    float sx = static_cast<float>(static_cast<double>(f.x) * e.strip_scale);
    float sy = static_cast<float>(static_cast<double>(f.y) * e.strip_scale);
    if (i == e.odd_strip_object) sx = e.odd_strip_factor * f.x, sy = e.odd_strip_factor * f.y;
    n.push_back({"strip picture " + std::to_string(i), L.Panel_Object[i], pic,
                 object_file(e.level, i), f.at(kSlotX[(i - 1) % 5], 900), sx, sy, 20});
  }
  for (int i = 1; i <= 10; ++i)
    n.push_back({"hidden object " + std::to_string(i), L.Real_Object[i], pic,
                 object_file(e.level, i), f.at(e.objects[i - 1]), f.x, f.y, 1});
  n.push_back({"hint count", L.Hint_Display, NodeKind::Text, std::to_string(*e.hints),
               f.at(201, 100), 1, 1, 10});
  n.push_back(
      {"panel background", L.Panel_Bg, pic, "bg_panel.png", f.at(512, 384), f.x, f.y, 20, false});
  n.push_back(
      {"panel title", L.Panel_Title, pic, "Game-Pause_tx.png", f.at(1526, 484), f.x, f.y, 20});
  n.push_back(
      {"resume", L.Resume_Button, pic, "Resume_panal_btn.png", f.at(1512, 403), f.x, f.y, 20});
  n.push_back(
      {"next level", L.Next_Level_Button, pic, "nxt_lvl_btn.png", f.at(1512, 403), f.x, f.y, 20});
  n.push_back(
      {"replay", L.Refresh_Button, pic, "panal_refresh_btn.png", f.at(1512, 315), f.x, f.y, 20});
  n.push_back({"home", L.Home_Button, pic, "Home_panal_btn.png", f.at(1512, 230), f.x, f.y, 20});
  return n;
}

void expect_node(const Node& actual, const Expected_Node& want) {
  SCOPED_TRACE(want.what);
  EXPECT_EQ(&actual, want.member);
  EXPECT_EQ(actual.kind(), want.kind);
  EXPECT_EQ(label_of(actual), want.label);
  EXPECT_EQ(actual.position(), want.position);
  EXPECT_EQ(actual.scaleX(), want.scale_x);
  EXPECT_EQ(actual.scaleY(), want.scale_y);
  EXPECT_EQ(actual.localZOrder(), want.depth);
  EXPECT_EQ(actual.isVisible(), want.visible);
}

struct Level_On_Screen {
  int level;
  Size screen;
};

void PrintTo(const Level_On_Screen& c, std::ostream* os) {
  *os << "level " << c.level << " on " << screen_name(c.screen);
}

std::string case_name(const ::testing::TestParamInfo<Level_On_Screen>& info) {
  return "Level" + std::to_string(info.param.level) + "_" + screen_name(info.param.screen);
}

std::vector<Level_On_Screen> every_level_on_every_screen() {
  std::vector<Level_On_Screen> cases;
  for (int level = 1; level <= 10; ++level)
    for (Size s : kScreens) cases.push_back({level, s});
  return cases;
}

class LevelBuild : public ::testing::TestWithParam<Level_On_Screen> {
 protected:
  const Expected_Level& expected() const { return kExpectedLevels[GetParam().level - 1]; }
  Level_Scene& open() {
    g_ = std::make_unique<Game>(GetParam().screen);
    g_->launch();
    return open_level(*g_, GetParam().level);
  }
  Game& game() { return *g_; }

 private:
  std::unique_ptr<Game> g_;
};

TEST_P(LevelBuild, EveryNodeStandsWhereItsLevelSaysInDrawingOrder) {
  Level_Scene& L = open();
  const std::vector<Expected_Node> built = build_order(L, expected(), GetParam().screen);
  const auto& children = L.children();
  ASSERT_EQ(children.size(), built.size());

  // Arrival follows the build order.
  std::vector<const Node*> by_arrival;
  for (const auto& c : children) by_arrival.push_back(c.get());
  std::sort(by_arrival.begin(), by_arrival.end(),
            [](const Node* a, const Node* b) { return a->arrival() < b->arrival(); });
  for (std::size_t i = 0; i < built.size(); ++i) expect_node(*by_arrival[i], built[i]);

  // Drawing goes by depth, and within a depth by the build order.
  std::vector<Expected_Node> drawn = built;
  std::stable_sort(drawn.begin(), drawn.end(), [](const Expected_Node& a, const Expected_Node& b) {
    return a.depth < b.depth;
  });
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE("drawn " + std::to_string(i));
    EXPECT_EQ(children[i].get(), drawn[i].member) << drawn[i].what;
  }

  for (const platform::Text* t : {L.Score_Display, L.Time_Display, L.Hint_Display}) {
    SCOPED_TRACE(t->text());
    EXPECT_EQ(t->fontFile(), "COASBL_.TTF");
    EXPECT_EQ(t->color(), platform::kWhite);
  }
  EXPECT_EQ(L.Score_Display->fontSize(), 25);
  EXPECT_EQ(L.Time_Display->fontSize(), 25);
  EXPECT_EQ(L.Hint_Display->fontSize(), 30);
}

TEST_P(LevelBuild, TopBarButtonsRestAtScreenScaleTwentyPointsApart) {
  Level_Scene& L = open();
  const Factors f(GetParam().screen);
  struct Row {
    const platform::ButtonRow* row;
    const platform::ImageButton* first;
    const platform::ImageButton* second;
    const char* first_file;
    const char* second_file;
  };
  for (const Row& r :
       {Row{L.Left_Button_Bar, L.pause_button, L.Hint_button, "pause_btn.png", "hint_btn.png"},
        Row{L.Right_Button_Bar, L.level_button, L.sound_button, "Bg_menu_img.png",
            "sound_btn.png"}}) {
    SCOPED_TRACE(r.first_file);
    ASSERT_EQ(r.row->children().size(), 2u);
    EXPECT_EQ(r.row->children()[0].get(), r.first);
    EXPECT_EQ(r.row->children()[1].get(), r.second);
    EXPECT_EQ(r.first->normalPicture()->file(), r.first_file);
    EXPECT_EQ(r.first->pressedPicture()->file(), r.first_file);
    EXPECT_EQ(r.second->normalPicture()->file(), r.second_file);
    EXPECT_EQ(r.second->pressedPicture()->file(), r.second_file);
    for (const platform::ImageButton* b : {r.first, r.second}) {
      EXPECT_EQ(b->scaleX(), f.x);
      EXPECT_EQ(b->scaleY(), f.y);
    }
    // The row is unscaled, so its own space is in screen points.
    const platform::Rect a = r.first->boundingBox(), b = r.second->boundingBox();
    EXPECT_NEAR(b.minX() - a.maxX(), 20.0, 1e-3);
    EXPECT_NEAR((a.minX() + b.maxX()) / 2, 0.0, 1e-3) << "the pair is centred on the row";
  }
}

TEST_P(LevelBuild, TopBarSlidesInByOneAndAHalfSecondsAndStripDropsInByTwo) {
  Level_Scene& L = open();
  const Factors f(GetParam().screen);
  struct Mover {
    std::string what;
    const Node* node;
    Vec2 from, to;
    int last_frame_at_start = 0;
    int first_frame_at_target = 0;
    bool left_target = false;
  };
  std::vector<Mover> movers{
      {"score icon", L.Score_Icon, f.at(106, -100), f.at(106, 634)},
      {"time icon", L.Time_Icon, f.at(900, -100), f.at(900, 634)},
      {"score text", L.Score_Display, f.at(170, -100), f.at(150, 634)},
      {"clock text", L.Time_Display, f.at(970, -100), f.at(940, 634)},
  };
  for (int i = 1; i <= 10; ++i) {
    const float x = kSlotX[(i - 1) % 5];
    movers.push_back({"strip picture " + std::to_string(i), L.Panel_Object[i], f.at(x, 900),
                      i <= 5 ? f.at(x, 80) : f.at(x, 900)});
  }

  // Frame 1 is the one that entered the scene; at 60 frames a second frame n
  // ends n / 60 s after the build.
  for (int frame = 1; frame <= 150; ++frame) {
    if (frame > 1) game().dev().frames(1);
    for (Mover& m : movers) {
      const Vec2 p = m.node->position();
      if (p == m.from) m.last_frame_at_start = frame;
      if (p == m.to && m.first_frame_at_target == 0) m.first_frame_at_target = frame;
      if (p != m.to && m.first_frame_at_target != 0) m.left_target = true;
    }
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(movers[i].what);
    EXPECT_EQ(movers[i].last_frame_at_start, 60);
    EXPECT_EQ(movers[i].first_frame_at_target, 90);
    EXPECT_FALSE(movers[i].left_target);
  }
  for (int i = 1; i <= 5; ++i) {
    const Mover& m = movers[static_cast<std::size_t>(3 + i)];
    SCOPED_TRACE(m.what);
    EXPECT_EQ(m.last_frame_at_start, 60);
    EXPECT_EQ(m.first_frame_at_target, 90 + 6 * i);
    EXPECT_FALSE(m.left_target);
  }
  for (int i = 6; i <= 10; ++i) {
    const Mover& m = movers[static_cast<std::size_t>(3 + i)];
    SCOPED_TRACE(m.what);
    EXPECT_EQ(m.last_frame_at_start, 150) << "waits above the screen";
  }
}

TEST_P(LevelBuild, PointTablesHoldScreenPointsSharedBySlot) {
  Level_Scene& L = open();
  const Factors f(GetParam().screen);
  for (const auto* table : {&L.Object_Start_Pos, &L.Object_Panel_Pos, &L.Object_Exit_Pos})
    EXPECT_EQ((*table)[0], Vec2{}) << "entry 0 is never used";
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    const float x = kSlotX[(i - 1) % 5];
    EXPECT_EQ(L.Object_Start_Pos[i], f.at(x, 900));
    EXPECT_EQ(L.Object_Panel_Pos[i], f.at(x, 80));
    EXPECT_EQ(L.Object_Exit_Pos[i], f.at(x, -50));
  }
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(L.Object_Start_Pos[i], L.Object_Start_Pos[i + 5]);
    EXPECT_EQ(L.Object_Panel_Pos[i], L.Object_Panel_Pos[i + 5]);
    EXPECT_EQ(L.Object_Exit_Pos[i], L.Object_Exit_Pos[i + 5]);
  }
  const Size s = GetParam().screen;
  if (s == Size{2048, 1536}) {
    EXPECT_EQ(L.Object_Panel_Pos[1], (Vec2{668, 160}));
  }
  if (s == Size{1280, 720}) {
    EXPECT_EQ(L.Object_Panel_Pos[1], (Vec2{417.5f, 75}));
  }
}

TEST_P(LevelBuild, StartsInIntroWithThePanelOutOfReach) {
  Level_Scene& L = open();
  Game& g = game();
  const Size s = GetParam().screen;

  EXPECT_TRUE(L.is_Touch_Lock);
  EXPECT_TRUE(L.isScheduled("touch_screen"));
  EXPECT_FALSE(L.isScheduled("Show_time"));
  EXPECT_EQ(g.dev().engine().events().listenerCount(&L), 1u);
  for (const platform::ImageButton* b :
       {L.pause_button, L.Hint_button, L.level_button, L.sound_button})
    EXPECT_TRUE(b->isEnabled());
  EXPECT_EQ(L.Time_Left, 60);
  EXPECT_EQ(L.Time_Display->text(), "00:00");
  EXPECT_EQ(L.Score_Display->text(), "00");

  // Left at zero by the build.
  EXPECT_EQ(L.Right_Count, 0);
  EXPECT_EQ(L.is_Right_Touch, 0);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(L.Object_Found_Mark[i], 0);
    EXPECT_EQ(L.is_Object_Found[i], 0);
    EXPECT_EQ(L.is_Touch_Object[i], 0);
  }
  for (bool active : L.is_Next_Object_Active) EXPECT_FALSE(active);
  EXPECT_EQ(L.Found_Particle, nullptr);
  EXPECT_EQ(L.Plus_Score_Popup, nullptr);
  EXPECT_EQ(L.Minus_Score_Popup, nullptr);
  EXPECT_EQ(L.Panel_Object[0], nullptr);
  EXPECT_EQ(L.Real_Object[0], nullptr);

  EXPECT_FALSE(L.Panel_Bg->isVisible());
  for (const platform::Picture* p :
       {L.Panel_Title, L.Resume_Button, L.Next_Level_Button, L.Refresh_Button, L.Home_Button})
    EXPECT_GT(p->boundingBox().minX(), s.width) << p->file() << " reaches onto the screen";

  // Taps all over the screen, away from the four image buttons, while object
  // search is locked: no panel button answers and the level stays.
  std::vector<platform::Rect> buttons;
  for (const platform::ButtonRow* row : {L.Left_Button_Bar, L.Right_Button_Bar})
    for (const auto& b : row->children()) {
      platform::Rect r = b->boundingBox();
      r.x += row->position().x, r.y += row->position().y;
      buttons.push_back(r);
    }
  const std::size_t calls_before = g.dev().calls().size();
  for (int row = 0; row <= 32; ++row)
    for (int col = 0; col <= 32; ++col) {
      const Vec2 p{s.width * static_cast<float>(col) / 32, s.height * static_cast<float>(row) / 32};
      if (std::any_of(buttons.begin(), buttons.end(),
                      [&](const platform::Rect& r) { return r.contains(p); }))
        continue;
      g.dev().tap(p.x, p.y);
    }
  g.dev().frames(1);
  EXPECT_EQ(g.screen<Level_Scene>(), &L);
  EXPECT_TRUE(g.callsSince(calls_before).empty());
  EXPECT_TRUE(L.is_Touch_Lock);
  EXPECT_FALSE(L.Panel_Bg->isVisible());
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
  for (const Expected_Level& e : kExpectedLevels) {
    SCOPED_TRACE("level " + std::to_string(e.level));
    *e.score = 35;
    counter = 4;
    Level_Scene& L = open_level(g, e.level);
    EXPECT_EQ(L.Hint_Count, 20 + e.level);
    EXPECT_EQ(L.Hint_Display->text(), std::to_string(20 + e.level));
    EXPECT_EQ(L.Score_Display->text(), "00");
    EXPECT_EQ(*e.score, 35);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(*e.hints, 20 + e.level);
  }

  Level_4_HINTS = 1;
  EXPECT_EQ(open_level(g, 4).Hint_Display->text(), "1");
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
      MUSIC = c.music;
      Level_Scene& L = open_level(g, level);
      EXPECT_EQ(L.sound_button->normalPicture()->file(), c.normal);
      EXPECT_EQ(L.sound_button->pressedPicture()->file(), "sound_btn.png");
      EXPECT_EQ(MUSIC, c.music);
    }
}

TEST(LevelBuildState, ALevelThatCannotBeSetUpGivesNoScene) {
  Game g;
  auto& dev = g.launch();
  const std::string before = g.sceneName();
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    dev.engine().failLayerSetups(1);
    EXPECT_EQ(kFactories[level - 1](), nullptr);
    EXPECT_NE(kFactories[level - 1](), nullptr) << "one failure spoils one build only";
  }
  dev.engine().failLayerSetups(1);
  dev.director().replaceScene(Level_3::createScene());
  dev.frames(1);
  EXPECT_EQ(g.sceneName(), before) << "the running screen stays";
}

struct Globals {
  std::array<int, 23> v;
  static Globals read() {
    Globals g{};
    g.v[0] = MUSIC, g.v[1] = Get_Level_No, g.v[2] = counter;
    for (int k = 1; k <= 10; ++k) {
      g.v[static_cast<std::size_t>(2 + k)] = *kExpectedLevels[k - 1].hints;
      g.v[static_cast<std::size_t>(12 + k)] = *kExpectedLevels[k - 1].score;
    }
    return g;
  }
  friend bool operator==(const Globals&, const Globals&) = default;
};

TEST(LevelBuildState, TwoScenesOfOneLevelShareNothingAndTouchNoGlobal) {
  Game g;
  auto& dev = g.launch();
  MUSIC = 0, Get_Level_No = 6, counter = 3;
  for (int k = 1; k <= 10; ++k)
    *kExpectedLevels[k - 1].hints = k % 3, *kExpectedLevels[k - 1].score = 5 * k;
  const Globals before = Globals::read();
  const std::size_t calls_before = dev.calls().size();

  auto first = Level_5::createScene();
  auto second = Level_5::createScene();
  ASSERT_TRUE(first && second);
  auto* a = dynamic_cast<Level_Scene*>(first->children().front().get());
  auto* b = dynamic_cast<Level_Scene*>(second->children().front().get());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(a->Bg_Picture, b->Bg_Picture);
  EXPECT_NE(a->pause_button, b->pause_button);
  EXPECT_NE(a->Hint_Display, b->Hint_Display);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NE(a->Panel_Object[i], b->Panel_Object[i]);
    EXPECT_NE(a->Real_Object[i], b->Real_Object[i]);
  }
  a->Time_Left = 12;
  a->Right_Count = 4;
  a->Object_Found_Mark[3] = FOUND_MARK;
  a->Panel_Bg->setVisible(true);
  a->Real_Object[1]->setPosition(1, 1);
  EXPECT_EQ(b->Time_Left, 60);
  EXPECT_EQ(b->Right_Count, 0);
  EXPECT_EQ(b->Object_Found_Mark[3], 0);
  EXPECT_FALSE(b->Panel_Bg->isVisible());
  EXPECT_EQ(b->Real_Object[1]->position(), (Vec2{367, 261}));

  // One runs and is released, the other is dropped unseen.
  dev.director().replaceScene(std::move(first));
  dev.frames(1);
  second.reset();
  dev.director().replaceScene(platform::Scene::create("elsewhere"));
  dev.frames(1);
  EXPECT_EQ(Globals::read(), before);
  EXPECT_EQ(g.callsSince(calls_before),
            (std::vector<std::string>{"scene replace Level_5", "scene replace elsewhere"}))
      << "building and releasing a level asks nothing else of the platform";
}

TEST(LevelBuildState, EachLevelLeadsOnAsItsRowSays) {
  Game g;
  g.launch();
  for (const Expected_Level& e : kExpectedLevels) {
    SCOPED_TRACE("level " + std::to_string(e.level));
    const Level_Content& c = open_level(g, e.level).content();
    EXPECT_EQ(c.Completion_Value, e.completion_value);
    EXPECT_EQ(c.Score_Global, e.score);
    EXPECT_EQ(c.Hints_Global, e.hints);
    const std::unique_ptr<platform::Scene> next = c.Next_Scene();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->name(), e.next_scene);
  }
}

// --- the panel's faces ------------------------------------------------------------

// One face after another, from the panel as built, with where every picture
// should then stand; a face that leaves a picture alone shows in the next row
// as the place the earlier face left it.
struct Face_Step {
  const Panel_Face* face;
  bool bg_shown;
  const char* title;
  Design_Xy title_at, resume, next, refresh, home;
};

const Face_Step kFaceSteps[] = {
    {&Game_Panel::As_Built,
     false,
     "Game-Pause_tx.png",
     {1526, 484},
     {1512, 403},
     {1512, 403},
     {1512, 315},
     {1512, 230}},
    {&Game_Panel::Pause_Face,
     true,
     "Game-Pause_tx.png",
     {526, 484},
     {512, 403},
     {1512, 403},
     {512, 315},
     {512, 230}},
    {&Game_Panel::Parked_Again,
     false,
     "Game-Pause_tx.png",
     {1526, 484},
     {1512, 403},
     {1512, 403},
     {1512, 315},
     {1512, 230}},
    {&Game_Panel::Game_Over_Face,
     true,
     "Game_Over_txt.png",
     {526, 484},
     {1512, 403},
     {1512, 403},
     {512, 370},
     {512, 270}},
    {&Game_Panel::Completion_Face,
     true,
     "Level_Complete_txt.png",
     {526, 484},
     {1512, 403},
     {512, 403},
     {512, 315},
     {512, 230}},
    // Parking keeps the title's picture, and leaves the next-level button be.
    {&Game_Panel::Parked_Again,
     false,
     "Level_Complete_txt.png",
     {1526, 484},
     {1512, 403},
     {512, 403},
     {1512, 315},
     {1512, 230}},
    {&Game_Panel::Pause_Face,
     true,
     "Game-Pause_tx.png",
     {526, 484},
     {512, 403},
     {512, 403},
     {512, 315},
     {512, 230}},
    // A completion over a pause: resume lies under the next-level button.
    {&Game_Panel::Completion_Face,
     true,
     "Level_Complete_txt.png",
     {526, 484},
     {512, 403},
     {512, 403},
     {512, 315},
     {512, 230}},
    {&Game_Panel::Time_Out_Face,
     true,
     "timeout_txt.png",
     {526, 484},
     {512, 403},
     {512, 403},
     {512, 370},
     {512, 270}},
    {&Game_Panel::Game_Over_Face,
     true,
     "Game_Over_txt.png",
     {526, 484},
     {512, 403},
     {512, 403},
     {512, 370},
     {512, 270}},
};

class PanelFaces : public ::testing::TestWithParam<Size> {};

TEST_P(PanelFaces, EachFacePlacesThePanelPictures) {
  Game g(GetParam());
  g.launch();
  Level_Scene& L = open_level(g, 1);
  const Factors f(GetParam());
  int step = 0;
  for (const Face_Step& s : kFaceSteps) {
    SCOPED_TRACE("step " + std::to_string(step++) + ": " + s.face->Name);
    L.apply_panel_face(*s.face);
    EXPECT_EQ(L.Panel_Bg->isVisible(), s.bg_shown);
    EXPECT_EQ(L.Panel_Bg->position(), f.at(512, 384));
    EXPECT_EQ(L.Panel_Title->file(), s.title);
    EXPECT_EQ(L.Panel_Title->position(), f.at(s.title_at));
    EXPECT_EQ(L.Resume_Button->position(), f.at(s.resume));
    EXPECT_EQ(L.Next_Level_Button->position(), f.at(s.next));
    EXPECT_EQ(L.Refresh_Button->position(), f.at(s.refresh));
    EXPECT_EQ(L.Home_Button->position(), f.at(s.home));
    for (const platform::Picture* p : {L.Panel_Bg, L.Panel_Title, L.Resume_Button,
                                       L.Next_Level_Button, L.Refresh_Button, L.Home_Button}) {
      EXPECT_EQ(p->scaleX(), f.x) << p->file();
      EXPECT_EQ(p->scaleY(), f.y) << p->file();
      if (p != L.Panel_Bg) {
        EXPECT_TRUE(p->isVisible()) << p->file();
      }
    }
  }
  if (GetParam() == Size{2048, 1536}) {
    L.apply_panel_face(Game_Panel::Pause_Face);
    EXPECT_EQ(L.Resume_Button->position(), (Vec2{1024, 806}));
    L.apply_panel_face(Game_Panel::Parked_Again);
    EXPECT_EQ(L.Home_Button->position().x, 3024);
    EXPECT_EQ(L.Panel_Title->position().x, 3052);
  }
}

std::string screen_case_name(const ::testing::TestParamInfo<Size>& param) {
  return screen_name(param.param);
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, PanelFaces, ::testing::ValuesIn(kScreens),
                         screen_case_name);

}  // namespace
}  // namespace gloamfest::testing
