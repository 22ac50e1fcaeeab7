// A level's course: the clock, the four buttons, the panel's faces, and endings that cross.

#include "tests/game/play_fixture.h"

namespace gloamfest::testing {
namespace {

using platform::Size;
using platform::Vec2;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The panel as a player sees it, in design units; x 1512 is off the screen.
struct Face {
  // With no panel up the title still holds the pause picture, parked off the screen.
  const char* title;  // null: no panel
  float resume_x, next_x, replay_y, home_y;
};
// The heights still count here: parked replay and home wait at 315 and 230, and the panels for a
// lost level move them to 370 and 270.
constexpr Face kNoPanel{nullptr, 1512, 1512, 315, 230};
constexpr Face kPaused{"Game-Pause_tx.png", 512, 1512, 315, 230};
constexpr Face kGameOver{"Game_Over_txt.png", 1512, 1512, 370, 270};
constexpr Face kTimeOut{"timeout_txt.png", 1512, 1512, 370, 270};
constexpr Face kCompleted{"Level_Complete_txt.png", 1512, 512, 315, 230};
// Resume and next level lie on the same spot, because completion adds its button without clearing
// the one a pause had brought.
constexpr Face kCompletedOverPause{"Level_Complete_txt.png", 512, 512, 315, 230};

// The face, with the lock, the buttons and the clock that go with it.
void expect_state(const Play& p, const Face& face) {
  // Needs a level past its first second: the intro also locks touch, but with the buttons enabled
  // and no Show_time timer, which fits neither kind of face.
  const LevelScene& level = *p.level;
  const bool up = face.title != nullptr;
  const float x = up ? 512 : 1512;
  EXPECT_EQ(level.Panel_Bg->is_visible(), up);
  EXPECT_EQ(level.Panel_Title->file(), up ? face.title : "Game-Pause_tx.png");
  // The title stands 14 units right of the other parts, at 526 when shown and 1526 when parked.
  EXPECT_EQ(level.Panel_Title->position(), p.at(x + 14, 484));
  EXPECT_EQ(level.Resume_Button->position(), p.at(face.resume_x, 403));
  EXPECT_EQ(level.Next_Level_Button->position(), p.at(face.next_x, 403));
  EXPECT_EQ(level.Refresh_Button->position(), p.at(x, face.replay_y));
  EXPECT_EQ(level.Home_Button->position(), p.at(x, face.home_y));
  EXPECT_EQ(level.is_Touch_Lock, up);
  for (const auto* button :
       {level.pause_button, level.Hint_button, level.level_button, level.sound_button})
    EXPECT_EQ(button->is_enabled(), !up);
  // Exactly one timer: none would leave the clock standing, and a second would make it run double.
  EXPECT_EQ(std::ranges::count(level.timer_names(), "Show_time"), up ? 0 : 1);
}

void pause(Play& p) { p.tap_centre(p.level->pause_button); }
void resume(Play& p) { p.tap(p.at(512, 403)); }
// A miss costs 5 and the game ends below -10, so even a full score of 100 is lost at the 23rd
// miss. The bound of 30 keeps a level that never locks from hanging the test.
void lose(Play& p) {
  for (int i = 0; i < 30 && !p.level->is_Touch_Lock; ++i) p.miss();
}
// Time_Left is in seconds, so this wait reaches the end however much of the clock has been used.
void run_out(Play& p) { p.wait(p.level->Time_Left); }
// Skips what a test has already found, then waits out the two and a half seconds before
// completion.
void win(Play& p) {
  for (int i = 1; i <= 10; ++i)
    if (!p.level->is_Object_Found[i]) p.find(i);
  p.wait(2.5);
}

TEST(Clock, SearchOpensAfterOneSecondAndTimeRunsOutAfterSixtyMore) {
  Play p(4, {2048, 1536});
  // One frame short of the opening: the find and the miss that follow must leave no trace, and the
  // same find counts a frame later.
  p.dev().frames(58);
  p.find(1);
  p.miss();
  EXPECT_THAT(p.take_transcript(), IsEmpty());
  p.dev().frames(1);
  p.find(1);
  EXPECT_EQ(Is_Level_4_Score, 10);

  const platform::Text* clock = p.level->Time_Display;
  // The frames add up to 3,600, sixty seconds at 60 a second. From 00:59, 3,000 frames are 50
  // ticks down to 00:09; 539 are eight more and stop one frame before the next. The last tick
  // shows 01:00, not 00:00.
  for (const auto& [frames, text] :
       {std::pair(59, "00:00"), {1, "00:59"}, {3000, "00:09"}, {539, "00:01"}, {1, "01:00"}}) {
    p.dev().frames(frames);
    EXPECT_EQ(clock->text(), text);
  }
  expect_state(p, kTimeOut);
  // Running out clears the stored score but leaves the displayed one as it was.
  EXPECT_EQ(Is_Level_4_Score, 0);
  EXPECT_EQ(p.level->Score_Display->text(), "10");
  // The clock's resting scale on this screen is 2, so 1.1 and 1.2 show that the timed-out clock
  // swells between fixed scales and not multiples of the screen's factor.
  for (const auto& [seconds, scale] : {std::pair(1.1, 1.1), {1.21, 1.2}, {1.1, 1.1}}) {
    p.wait(seconds);
    EXPECT_NEAR(clock->scale_x(), scale, 0.002);
  }
}

TEST(Clock, APauseHoldsItAndTheNextTickComesASecondAfterTheResume) {
  Play p(1);
  p.skip_intro();
  p.wait(0.9);
  pause(p);
  p.wait(100);
  resume(p);
  EXPECT_THAT(p.take_transcript(), ElementsAre(kClick, kClick));
  expect_state(p, kNoPanel);
  // The 0.9 seconds spent before the pause are not carried over: 59 frames after the resume the
  // clock has not moved, and the sixtieth turns it.
  p.dev().frames(59);
  EXPECT_EQ(p.level->Time_Display->text(), "00:59");
  p.dev().frames(1);
  EXPECT_EQ(p.level->Time_Display->text(), "00:58");
}

TEST(Clock, APauseInTheFirstSecondHoldsTheStartUntilTheResume) {
  Play p(1);
  pause(p);
  p.wait(5);
  expect_state(p, kPaused);
  EXPECT_EQ(p.level->Time_Left, 60);
  // Resuming opens the search at once. Three seconds give three ticks, 60 to 57; a rest of the
  // opening second still to be served would leave 58.
  resume(p);
  p.wait(3);
  expect_state(p, kNoPanel);
  EXPECT_EQ(p.level->Time_Display->text(), "00:57");
}

struct Stop {
  void (*reach)(Play&);
  Face face;
};
// Each way of stopping is paired with the face it must bring up, so one test body can cover them
// all.
const Stop kStops[] = {{pause, kPaused}, {lose, kGameOver}, {run_out, kTimeOut}, {win, kCompleted}};

TEST(Panel, EachFaceStopsTheLevelAndLeavesItByReplayOrHome) {
  for (const Size size : {Size{1024, 768}, {2048, 1536}, {1280, 720}})
    for (const Stop& stop : kStops)
      for (const bool home : {false, true}) {
        SCOPED_TRACE(std::string(stop.face.title) + (home ? ", home, " : ", replay, ") +
                     std::to_string(size.width));
        Play p(7, size);
        p.skip_intro();
        // One find makes the score 10 and the count 1, so that the zeros checked after leaving
        // mean something.
        p.find(1);
        stop.reach(p);
        expect_state(p, stop.face);

        p.take_transcript();
        p.find(2);
        p.miss();
        p.tap_centre(p.level->sound_button);
        // Longer than the whole clock, so a timer left running behind the panel would show itself.
        p.wait(70);
        EXPECT_THAT(p.take_transcript(), IsEmpty());

        // The lost faces have these two buttons higher up, so the height comes from the face.
        p.tap(p.at(512, home ? stop.face.home_y : stop.face.replay_y));
        EXPECT_EQ(p.take_transcript(),
                  (home ? Lines{kClick, "» ads banner 1", "» scene replace MainScreen"}
                        : Lines{kClick, "» scene replace Level_7"}));
        EXPECT_EQ(Is_Level_7_Score, 0);
        EXPECT_EQ(counter, 0);
      }
}

TEST(Panel, TheMissThatEndsTheGameIsNotAPressOnIt) {
  Play p(1);
  p.skip_intro();
  // Two misses bring the score to -10, the last value that does not end the game.
  p.miss(2);
  EXPECT_EQ(p.level->Score_Display->text(), "-10");
  // This third miss falls where the replay button is about to appear. The one touch must not both
  // end the game and press replay, so no click may be heard until the second tap.
  p.tap({512, 370});
  p.wait(1);
  ASSERT_THAT(p.take_transcript(), ::testing::Each("» effect play \"worng_click.mp3\""));
  expect_state(p, kGameOver);
  EXPECT_EQ(p.level->Score_Display->text(), "00");
  EXPECT_EQ(Is_Level_1_Score, 0);
  p.tap({512, 370});
  EXPECT_THAT(p.take_transcript(), ElementsAre(kClick, "» scene replace Level_1"));
}

// Completion cannot be stopped once the tenth object is found: a miss, a lost game, a pause or a
// time-out before it just changes the face it replaces.
TEST(Completion, ComesTwoAndAHalfSecondsAfterTheTenthFindOverWhateverCameBetween) {
  struct Case {
    const char* what;
    void (*happen)(Play&);
    Face meanwhile, after;
    const char* score;
    const char* clock;
  };
  const Case cases[] = {
      {"a miss", [](Play& p) { p.miss(); }, kNoPanel, kCompleted, "95", "00:01"},
      {"game over", lose, kGameOver, kCompleted, "00", "00:03"},
      {"pause", pause, kPaused, kCompletedOverPause, "100", "00:03"},
      {"pause and resume", [](Play& p) { pause(p), resume(p); }, kNoPanel, kCompleted, "100",
       "00:01"},
      {"time-out", nullptr, kTimeOut, kCompleted, "100", "01:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play p(5);
    p.skip_intro();
    // After 56 seconds the clock reads 00:03, and the two ticks before completion bring it to
    // 00:01 unless something stops it. After 58 it reads 00:01, so the next tick runs the time out
    // first.
    p.wait(c.happen ? 56 : 58);
    p.find_all();
    if (c.happen) c.happen(p);
    // 150 frames are the two and a half seconds; this stops one short, with the earlier face still
    // up.
    p.dev().frames(149);
    expect_state(p, c.meanwhile);
    p.take_transcript();
    p.dev().frames(1);
    EXPECT_THAT(p.take_transcript(), ElementsAre("» ads full-screen"));
    expect_state(p, c.after);
    EXPECT_EQ(p.level->Score_Display->text(), c.score);
    EXPECT_EQ(p.level->Time_Display->text(), c.clock);
    // In the pause case resume lies here as well. The single click and the scene change show that
    // next level takes the press.
    p.tap({512, 403});
    EXPECT_THAT(p.take_transcript(), ElementsAre(kClick, "» scene replace Level_6"));
  }
}

TEST(Completion, LeavingBeforeItKeepsTheNextLevelOpen) {
  Play p(1);
  p.skip_intro();
  p.find_all();
  p.take_transcript();
  p.tap_centre(p.level->level_button);
  // Twice completion's delay; the exact list shows that nothing more follows the change of screen.
  p.wait(5);
  EXPECT_THAT(p.take_transcript(),
              ElementsAre(kClick, "» ads full-screen", "» scene replace level_screen"));
  p.tap({730, 400});
  p.settle();
  EXPECT_EQ(p.scene_name(), "Level_2");
}

// Leaving zeroes the score and the count, but the old level can still receive a touch before it
// goes. Counting that touch would give the next level a head start.
TEST(Leaving, AnObjectTappedInTheSameFrameDoesNotCountForTheNextLevel) {
  Play p(1);
  p.skip_intro();
  p.find(1);
  p.tap_centre(p.level->level_button);
  p.find(2);
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(Is_Level_1_Score, 0);
}

TEST(Leaving, ForAScreenThatCannotBeBuiltKeepsTheLevelAsItIs) {
  // The level button in the top bar, then replay and home on the pause panel.
  const std::pair<bool, Vec2> exits[] = {
      {false, {873, 80}}, {true, {512, 315}}, {true, {512, 230}}};
  for (const auto& [paused, button] : exits) {
    Play p(2);
    p.skip_intro();
    p.find(1);
    if (paused) pause(p);
    p.take_transcript();
    fail_next_layer();
    p.tap(button);
    p.wait(1);
    // The list is exact, so home must not ask for its banner either when the screen fails; score
    // and count are kept for the same reason, as play goes on.
    ASSERT_THAT(p.take_transcript(), ElementsAre(kClick, StartsWith("error: ")));
    expect_state(p, paused ? kPaused : kNoPanel);
    EXPECT_EQ(Is_Level_2_Score, 10);
    EXPECT_EQ(counter, 1);
  }
}

TEST(Buttons, APressSwellsByATenthAndSettlesAtTheScreensScale) {
  Play p(1, {1280, 720});
  // The order matters: pause disables the other bar buttons and brings resume within reach, so it
  // comes after them and before resume.
  const platform::Node* buttons[] = {p.level->Hint_button, p.level->sound_button,
                                     p.level->pause_button, p.level->Resume_Button};
  for (const platform::Node* button : buttons) {
    p.tap_centre(button);
    p.wait(0.2);
    // The factors here are 1.25 and 0.9375, and a tenth more makes 1.375 and 1.03125.
    EXPECT_THAT((Vec2{button->scale_x(), button->scale_y()}), IsNear(Vec2{1.375f, 1.03125f}));
    p.wait(0.2);
    EXPECT_EQ((Vec2{button->scale_x(), button->scale_y()}), (Vec2{1.25f, 0.9375f}));
  }
}

TEST(Buttons, SoundOffSilencesTheWholeLevelUntilItIsOnAgain) {
  Play p(1);
  p.skip_intro();
  p.tap_centre(p.level->sound_button);
  // The press that silences the game still clicks, because sound is on when it lands; the press
  // that restores it does not.
  EXPECT_THAT(p.take_transcript(), ElementsAre(kClick, "» music volume 0.0", "MUSIC 0"));
  EXPECT_EQ(p.level->sound_button->normal_picture()->file(), "mute_btn.png");
  p.tap_centre(p.level->Hint_button);
  pause(p);
  resume(p);
  p.miss();
  p.find_all();
  EXPECT_THAT(p.take_transcript(), Not(Contains(StartsWith("» effect"))));
  p.tap_centre(p.level->sound_button);
  EXPECT_THAT(p.take_transcript(), ElementsAre("» music volume 1.0", "MUSIC 1"));
  EXPECT_EQ(p.level->sound_button->normal_picture()->file(), "sound_btn.png");
}

std::vector<Vec2> hint_markers(const Play& p) {
  std::vector<Vec2> places;
  for (const auto& child : p.level->children()) {
    const auto* effect = dynamic_cast<const platform::Particles*>(child.get());
    // Depth is checked as well as the file, since the level's own particles stand at depth 1.
    // Children of one depth keep their order of arrival, so the markers come out in the order they
    // were asked for.
    if (effect && effect->file() == "HInt_particals.plist" && effect->depth() == 5)
      places.push_back(effect->position());
  }
  return places;
}

TEST(Hints, EachLevelSpendsItsOwnTwoOnTheFirstObjectNotYetFound) {
  Play p(1);
  // A level reached that differs from nearly all the levels opened would expose a hint count
  // chosen by it instead of by the level on screen.
  Get_Level_No = 5;
  for (const ExpectedLevel& e : kExpectedLevels) {
    SCOPED_TRACE(e.level);
    const std::string stored =
        "» settings set-int \"Level_" + std::to_string(e.level) + "_Get_Hint\" ";
    const auto hint = [&] {
      p.take_transcript();
      p.tap({178, 80});
      return p.take_transcript();
    };
    // Each round leaves three finds in the shared count, which opening a level directly does not
    // clear.
    counter = 0;
    p.level = &p.open_level(e.level);
    // Asked for before the intro is over: hints do not wait for the search to open.
    EXPECT_THAT(hint(), ElementsAre(kClick, stored + "1", "» settings flush"));
    EXPECT_EQ(p.level->Hint_Display->text(), "1");
    p.skip_intro();
    // With 1, 2 and 4 found, the second hint must go to object 3, which is objects[2] in the
    // table.
    for (int object : {1, 2, 4}) p.find(object);
    EXPECT_THAT(hint(), ElementsAre(kClick, stored + "0", "» settings flush"));
    EXPECT_THAT(hint(), ElementsAre(kClick, "no hint available"));
    p.wait(3);
    EXPECT_THAT(hint_markers(p), ElementsAre(Vec2{e.objects[0].x, e.objects[0].y},
                                             Vec2{e.objects[2].x, e.objects[2].y}));
    // Building the level again does not refill its hints.
    EXPECT_EQ(p.open_level(e.level).Hint_Display->text(), "0");
  }
}

TEST(Hints, OneIsSpentEvenWhenNothingIsLeftToMark) {
  Play p(3);
  p.skip_intro();
  p.find_all();
  p.take_transcript();
  p.tap_centre(p.level->Hint_button);
  EXPECT_THAT(p.take_transcript(), ElementsAre(kClick, "» settings set-int \"Level_3_Get_Hint\" 1",
                                               "» settings flush", "no hint"));
  EXPECT_THAT(hint_markers(p), IsEmpty());
}

}  // namespace
}  // namespace gloamfest::testing
