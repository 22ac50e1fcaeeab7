// The main screen as a player meets it: what it shows, how it moves, and what
// its two picture buttons ask of the platform.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/game_fixture.h"

namespace gloamfest::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The design size itself: both factors are 1, so design units and screen points are equal.
constexpr platform::Size kClassic{1024, 768};
// Not 4:3, so the two screen factors differ (1.25 and 0.9375).
constexpr platform::Size kWide{1280, 720};

// GoogleTest takes only letters, digits and underscores in these names. The casts give "1280x720";
// a float turned to text directly would bring in a decimal point.
std::string size_name(const ::testing::TestParamInfo<platform::Size>& info) {
  return std::to_string(static_cast<int>(info.param.width)) + "x" +
         std::to_string(static_cast<int>(info.param.height));
}

// Pictures and particles are asked for their file separately, by type. Another kind of node, or
// null, gives the fallback text, so the comparison fails readably instead of crashing.
std::string picture_file(const platform::Node* node) {
  if (auto* p = dynamic_cast<const platform::Picture*>(node)) return p->file();
  if (auto* p = dynamic_cast<const platform::Particles*>(node)) return p->file();
  return "(not a picture)";
}

// Lets the tables name a member before any screen exists. An unknown name gives null, so a new
// member needs a line here before a table can use it.
platform::Node* field(MainScreen& s, std::string_view name) {
  if (name == "Bg_Picture") return s.Bg_Picture;
  if (name == "play_btn") return s.play_btn;
  if (name == "title_picture") return s.title_picture;
  if (name == "title_particles") return s.title_particles;
  if (name == "scene_picture") return s.scene_picture;
  if (name == "scene_particles") return s.scene_particles;
  if (name == "pumpkin_1") return s.pumpkin_1;
  if (name == "pumpkin_2") return s.pumpkin_2;
  if (name == "sound_btn") return s.sound_btn;
  if (name == "ghost_picture") return s.ghost_picture;
  if (name == "bird_picture") return s.bird_picture;
  return nullptr;
}

// Lets time pass until `t` seconds after the main screen was entered.
void advance_to(TestDevice& dev, double t) { dev.wait(t - dev.director().time()); }

// Tests on this fixture run once for each screen size; GetParam() gives the size of the current
// run.
class MainScreenOn : public ::testing::TestWithParam<platform::Size> {};
INSTANTIATE_TEST_SUITE_P(Sizes, MainScreenOn, ::testing::Values(kClassic, kWide), size_name);

TEST_P(MainScreenOn, ShowsEveryChildInPlaceInDrawingOrder) {
  struct Child {
    const char* field;
    const char* file;
    float x, y;  // design units, but the background's are screen units
    int depth;
    std::vector<std::string> actions;
  };
  const float w = GetParam().width, h = GetParam().height;
  const std::vector<std::string> none;
  const std::vector<std::string> one{"repeat-forever"};
  // The order is the order of the screen's children, because entries are matched by index. The
  // bird has two endless actions, its flight and its frame change; the pumpkins only hop and the
  // ghost only changes frames.
  const std::vector<Child> expected{
      {"Bg_Picture", "mainscreen_bg.png", w / 2, h / 2, 0, none},
      {"play_btn", "mainscreen_play_btn.png", 520, 256, 0, none},
      {"title_picture", "gloamfest.png", 301, 557, 0, none},
      {"title_particles", "mainscreen_text_1.plist", 301, 557, 0, none},
      {"scene_picture", "scene.png", 588, 433, 0, none},
      {"scene_particles", "mainscreen_text_3.plist", 588, 433, 0, none},
      {"pumpkin_1", "pumpkin_1.png", 526, 131, 0, one},
      {"pumpkin_2", "pumpkin_2.png", 52, 52, 0, one},
      {"sound_btn", "sound_btn.png", 965, 47, 0, none},
      {"ghost_picture", "gost_1.png", 185, 227, 0, one},
      {"bird_picture", "mainacreen_bird_1.png", 960, 719, 10, {"repeat-forever", "repeat-forever"}},
  };

  Game g(GetParam());
  g.launch();
  MainScreen* s = g.screen<MainScreen>();
  ASSERT_NE(s, nullptr);
  const float sx = w / 1024, sy = h / 768;
  EXPECT_FLOAT_EQ(s->Scale_X, sx);
  EXPECT_FLOAT_EQ(s->Scale_Y, sy);

  const auto& children = s->children();
  // Has to stop the test on a mismatch, since the loop reads children by the index of the expected
  // list.
  ASSERT_EQ(children.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Child& e = expected[i];
    const platform::Node* node = children[i].get();
    SCOPED_TRACE(e.field);
    // Ties the child at this index to the named member, so a picture with the right file held in
    // the wrong member still fails.
    EXPECT_EQ(node, field(*s, e.field));
    EXPECT_EQ(picture_file(node), e.file);
    // The background is placed from the screen size itself, w / 2 and h / 2, so scaling it again
    // would be wrong.
    const bool screen_units = i == 0;
    const float x = screen_units ? e.x : e.x * sx, y = screen_units ? e.y : e.y * sy;
    // One frame has passed, so the pumpkins have just left the ground.
    const bool hopping = std::string_view(e.field).starts_with("pumpkin");
    EXPECT_NEAR(node->position().x, x, 1e-3f);
    if (hopping) {
      // A range rather than an exact height, because the first frame's lift depends on the frame
      // length.
      EXPECT_GT(node->position().y, y);
      EXPECT_LT(node->position().y, y + 0.5f);
    } else {
      EXPECT_NEAR(node->position().y, y, 1e-3f);
    }
    EXPECT_FLOAT_EQ(node->scale_x(), sx);
    EXPECT_FLOAT_EQ(node->scale_y(), sy);
    EXPECT_EQ(node->depth(), e.depth);
    EXPECT_THAT(node->action_names(), ElementsAreArray(e.actions));
  }
}

TEST_P(MainScreenOn, PumpkinsHopAndBirdFliesItsLoop) {
  // A hop adds 4 * 10 * f * (1 - f) points, f being the part of it done. Pumpkin 2 hops for 3 s,
  // so at 1.0 s f is 1/3: its base is 52 + 10 / 3 = 55.33 and its lift 8.89. The bird repeats
  // every 14 s; as its second pass starts 140 units further right, its place 3 s into the first
  // leg shifts by half of that, from 470 to 540.
  struct Place {
    double t;
    const char* field;
    float x, y;  // design units
    float lift;  // screen points above that
  };
  // The first hop rises 10 design units, every later one lands where it took off;
  // a hop is 10 screen points high on any screen. The bird's later passes start
  // from where its first one ended.
  const Place places[] = {
      {1.0, "pumpkin_1", 526, 136, 10},       {1.0, "pumpkin_2", 52, 55.333333f, 4 * 10 * 2 / 9.0f},
      {1.0, "bird_picture", 960, 719, 0},     {1.5, "pumpkin_2", 52, 57, 10},
      {2.0, "pumpkin_1", 526, 141, 0},        {2.0, "bird_picture", 960, 719, 0},
      {3.0, "pumpkin_1", 526, 141, 10},       {3.0, "pumpkin_2", 52, 62, 0},
      {4.0, "pumpkin_1", 526, 141, 0},        {4.5, "pumpkin_2", 52, 62, 10},
      {5.0, "pumpkin_1", 526, 141, 10},       {5.0, "bird_picture", 470, 411.5f, 0},
      {6.0, "pumpkin_2", 52, 62, 0},          {8.0, "bird_picture", 1123, 566, 0},
      {11.0, "bird_picture", 815, 277.5f, 0}, {14.0, "bird_picture", 1100, 719, 0},
      {16.0, "bird_picture", 1100, 719, 0},   {19.0, "bird_picture", 540, 411.5f, 0},
  };
  Game g(GetParam());
  auto& dev = g.launch();
  MainScreen* s = g.screen<MainScreen>();
  ASSERT_NE(s, nullptr);
  // The places are sorted by time, because advance_to waits for the difference and cannot go back.
  for (const Place& e : places) {
    advance_to(dev, e.t);
    const platform::Node* node = field(*s, e.field);
    SCOPED_TRACE(std::string(e.field) + " at " + std::to_string(e.t) + " s");
    EXPECT_NEAR(node->position().x, e.x * s->Scale_X, 0.01f);
    // The lift is added after scaling, as it is the same on any screen: at 720 points high,
    // pumpkin 1 at 1.0 s is at 136 * 0.9375 + 10 = 137.5.
    EXPECT_NEAR(node->position().y, e.y * s->Scale_Y + e.lift, 0.01f);
  }
}

TEST_P(MainScreenOn, GhostAndBirdLoopThroughTheirFrames) {
  struct Animation {
    const char* field;
    const char* prefix;
    int frames;
    double seconds;
  };
  for (const Animation& a : {Animation{"ghost_picture", "gost_", 12, 0.2},
                             Animation{"bird_picture", "mainacreen_bird_", 8, 0.1}}) {
    SCOPED_TRACE(a.field);
    // Each animation needs its own game, since its samples start again near time 0.
    Game g(GetParam());
    auto& dev = g.launch();
    const platform::Node* node = field(*g.screen<MainScreen>(), a.field);
    // Into the second pass, sampling each frame in its middle.
    for (int k = 0; k < a.frames + 2; ++k) {
      advance_to(dev, a.seconds * (k + 0.5));
      EXPECT_EQ(picture_file(node), a.prefix + std::to_string(k % a.frames + 1) + ".png")
          << "at " << dev.now() << " s";
    }
  }
}

// The press feedback ends at one factor for both axes, the mean of the two.
TEST_P(MainScreenOn, PressPulseEndsAtTheMeanFactor) {
  for (const char* button : {"sound_btn", "play_btn"}) {
    SCOPED_TRACE(button);
    Game g(GetParam());
    auto& dev = g.launch();
    MainScreen* s = g.screen<MainScreen>();
    platform::Node* node = field(*s, button);
    // On the wide screen this is 1.09375, so the pressed scale is 0.95 * 1.09375, about 1.039; on
    // the classic one the two are 0.95 and 1.
    const float m = (s->Scale_X + s->Scale_Y) / 2;
    const platform::Vec2 p = centre(node);
    dev.tap(p.x, p.y);
    // The press shrinks for 0.2 s and recovers for 0.2 s. The play button also starts a 2.0 s
    // fade, so its node must be read within that time.
    dev.wait(0.2);
    EXPECT_FLOAT_EQ(node->scale_x(), 0.95f * m);
    EXPECT_FLOAT_EQ(node->scale_y(), 0.95f * m);
    dev.wait(0.2);
    EXPECT_FLOAT_EQ(node->scale_x(), m);
    EXPECT_FLOAT_EQ(node->scale_y(), m);
    EXPECT_THAT(node->action_names(), IsEmpty());
  }
}

TEST(MainScreenSound, ToggleMutesAndUnmutesSilently) {
  Game g;
  auto& dev = g.launch();
  MainScreen* s = g.screen<MainScreen>();
  // One point serves all three taps, as changing the picture does not move the button.
  const platform::Vec2 p = centre(s->sound_btn);
  struct Step {
    const char* volume_call;
    const char* picture;
    int music;
  };
  // The third step repeats the first, to show that the toggle goes on working after a full round.
  for (const Step& step :
       {Step{"music volume 0.0", "mute_btn.png", 0}, Step{"music volume 1.0", "sound_btn.png", 1},
        Step{"music volume 0.0", "mute_btn.png", 0}}) {
    const std::size_t calls = dev.calls().size(), logs = dev.logs().size();
    dev.tap(p.x, p.y);
    dev.wait(0.5);
    // An exact match of one call: the button changes the music volume and plays no effect, even
    // when it turns the sound on.
    EXPECT_THAT(since(dev.calls(), calls), ElementsAre(step.volume_call));
    EXPECT_THAT(since(dev.logs(), logs), ElementsAre("Toched Ended...:Point(POSX*965,POSY* 47)"));
    EXPECT_EQ(s->sound_btn->file(), step.picture);
    EXPECT_EQ(MUSIC, step.music);
    EXPECT_EQ(g.screen<MainScreen>(), s);
  }
}

// Each build shows the sound's state as it is, also after muting elsewhere.
TEST(MainScreenSound, RebuiltScreenShowsTheCurrentSoundState) {
  for (const bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "muted" : "sound on");
    Game g;
    auto& dev = g.launch();
    // Muted by a real tap rather than by setting MUSIC, so that the volume and the picture change
    // along with it.
    if (muted) g.tap_centre(g.screen<MainScreen>()->sound_btn);
    g.tap_centre(g.screen<MainScreen>()->play_btn);
    g.settle();
    ASSERT_EQ(g.scene_name(), "level_screen");
    const std::size_t calls = dev.calls().size();
    g.tap_centre(g.screen<level_screen>()->home_btn);
    g.settle();
    // Has to be fetched again, because coming home builds a new main screen and the earlier one
    // has been replaced.
    MainScreen* s = g.screen<MainScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_THAT(since(dev.calls(), calls), ::testing::Contains("ads banner 1"));
    EXPECT_EQ(s->sound_btn->file(), muted ? "mute_btn.png" : "sound_btn.png");

    const std::size_t before = dev.calls().size();
    g.tap_centre(s->sound_btn);
    // The first tap must act on the current state, not on a default: a screen rebuilt while muted
    // turns the volume up to 1.0.
    EXPECT_THAT(since(dev.calls(), before),
                ElementsAre(muted ? "music volume 1.0" : "music volume 0.0"));
    EXPECT_EQ(s->sound_btn->file(), muted ? "sound_btn.png" : "mute_btn.png");
    EXPECT_EQ(MUSIC, muted ? 1 : 0);
  }
}

TEST(MainScreenPlay, OpensLevelSelectThroughTwoSecondFade) {
  for (const int music : {1, 0}) {
    SCOPED_TRACE("MUSIC " + std::to_string(music));
    Game g;
    auto& dev = g.launch();
    MainScreen* s = g.screen<MainScreen>();
    if (music == 0) g.tap_centre(s->sound_btn);
    // Taken after the optional mute tap, so that its volume call and log line stay out of the
    // lists compared below.
    const std::size_t calls = dev.calls().size(), logs = dev.logs().size();
    dev.tap(520, 256);

    // The ad is asked for before the scene changes and the sounds come last. With MUSIC at 0 only
    // the first two calls remain.
    std::vector<std::string> expected{"ads full-screen", "scene replace level_screen fade 2.0"};
    if (music == 1) {
      expected.push_back("effect stop-all");
      expected.push_back("effect play \"Level_Finish1.mp3\"");
    }
    EXPECT_THAT(since(dev.calls(), calls), ElementsAreArray(expected));
    EXPECT_THAT(since(dev.logs(), logs),
                ElementsAre("ply_btn", "Toched Ended...:Point(POSX*520,POSY*256)"));
    EXPECT_EQ(MUSIC, music);

    // The two waits bracket the 2.0 s fade: still running at 1.9 s, finished at 2.0 s.
    dev.wait(1.9);
    EXPECT_TRUE(dev.director().in_transition());
    EXPECT_EQ(dev.director().transition().kind, platform::TransitionKind::kFade);
    dev.wait(0.1);
    EXPECT_FALSE(dev.director().in_transition());
    EXPECT_EQ(g.scene_name(), "level_screen");
  }
}

// The two buttons never overlap on any screen, so the toggle is moved onto the
// play button to see that a touch on both toggles first and the play sound
// follows the new value.
TEST(MainScreenPlay, TouchOnBothTogglesFirstThenPlays) {
  // The transcript holds calls and log lines in one order, and this mark in front tells a call
  // from a log line. The separate lists could not show which of the two came first.
  const std::string mark = backends::kTraceMark;
  for (const int music : {1, 0}) {
    SCOPED_TRACE("MUSIC " + std::to_string(music));
    Game g;
    auto& dev = g.launch();
    MainScreen* s = g.screen<MainScreen>();
    // Muting has to happen before the button is moved, or the same tap would already open the
    // level select.
    if (music == 0) g.tap_centre(s->sound_btn);
    s->sound_btn->set_position(s->play_btn->position());
    const std::size_t from = dev.transcript().size();
    dev.tap(520, 256);

    std::vector<std::string> expected{
        mark + (music == 1 ? "music volume 0.0" : "music volume 1.0"),
        "ply_btn",
        mark + "ads full-screen",
        mark + "scene replace level_screen fade 2.0",
    };
    // Starting muted, the toggle sets MUSIC to 1 first, so the play button does sound. Starting
    // with sound on, it is muted by the time play is handled and stays silent.
    if (music == 0) {
      expected.push_back(mark + "effect stop-all");
      expected.push_back(mark + "effect play \"Level_Finish1.mp3\"");
    }
    expected.push_back("Toched Ended...:Point(POSX*520,POSY*256)");
    EXPECT_THAT(since(dev.transcript(), from), ElementsAreArray(expected));
    EXPECT_EQ(MUSIC, 1 - music);
    EXPECT_EQ(s->sound_btn->file(), music == 1 ? "mute_btn.png" : "sound_btn.png");
  }
}

TEST(MainScreenPlay, LevelSelectThatCannotBeBuiltLeavesTheMainScreen) {
  Game g;
  auto& dev = g.launch();
  MainScreen* s = g.screen<MainScreen>();
  const std::size_t calls = dev.calls().size(), logs = dev.logs().size();
  fail_next_layer();
  dev.tap(520, 256);
  dev.wait(0.5);

  // An empty list means that the ad, the scene change and the sounds all wait until the level
  // select has been built.
  EXPECT_THAT(since(dev.calls(), calls), IsEmpty());
  const auto written = since(dev.logs(), logs);
  // The error falls between the two usual lines, so the touch is still handled to its end after
  // the failure.
  EXPECT_THAT(written, ElementsAre("ply_btn", ::testing::StartsWith("error:"),
                                   "Toched Ended...:Point(POSX*520,POSY*256)"));
  EXPECT_EQ(g.screen<MainScreen>(), s);
  EXPECT_FALSE(dev.director().in_transition());
  EXPECT_FLOAT_EQ(s->play_btn->scale_x(), 1.0f);
  EXPECT_EQ(MUSIC, 1);

  // The failure was the engine's, once: the next tap opens the level select.
  g.tap_centre(s->play_btn);
  g.settle();
  EXPECT_EQ(g.scene_name(), "level_screen");
}

TEST(MainScreenTouch, EveryTouchLogsWhereItEnded) {
  struct Case {
    const char* what;
    platform::Vec2 down, up;
    const char* line;
  };
  const Case cases[] = {
      {"empty sky", {5, 7}, {5, 7}, "Toched Ended...:Point(POSX*  5,POSY*  7)"},
      {"rounded", {100.4f, 700.6f}, {100.4f, 700.6f}, "Toched Ended...:Point(POSX*100,POSY*701)"},
      {"drag", {200, 300}, {1023.7f, 0.2f}, "Toched Ended...:Point(POSX*1024,POSY*  0)"},
      {"sound toggle", {965, 47}, {965, 47}, "Toched Ended...:Point(POSX*965,POSY* 47)"},
      {"play button", {520, 256}, {520, 256}, "Toched Ended...:Point(POSX*520,POSY*256)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    auto& dev = g.launch();
    const std::size_t logs = dev.logs().size();
    // The touch goes down, passes the midpoint and comes up at the end. In the drag case the
    // midpoint is near {612, 150}, so logging it instead of {1024, 0} would be noticed.
    dev.down(c.down.x, c.down.y);
    dev.move((c.down.x + c.up.x) / 2, (c.down.y + c.up.y) / 2);
    dev.up(c.up.x, c.up.y);
    const auto written = since(dev.logs(), logs);
    ASSERT_FALSE(written.empty());
    // Only the last line is compared, because a button may log first: the play button writes
    // "ply_btn" before it.
    EXPECT_EQ(written.back(), c.line);
    // Exactly one such line per touch, so neither the press nor the move may write one of its own.
    EXPECT_EQ(std::count_if(written.begin(), written.end(),
                            [](const std::string& l) { return l.starts_with("Toched"); }),
              1);
  }
}

}  // namespace
}  // namespace gloamfest::testing
