// Searching a level: which taps find what, what a find looks and sounds like, and the score.

#include "tests/game/play_fixture.h"

namespace gloamfest::testing {
namespace {

using platform::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An object counts as found once its picture stands at depth 12. The numbers come back ascending,
// not in the order of finding, so expected lists must be ascending too.
std::vector<int> found_objects(const Play& p) {
  std::vector<int> found;
  for (int i = 1; i <= 10; ++i)
    if (p.level->Real_Object[i]->depth() == 12) found.push_back(i);
  return found;
}

// A find's sounds as letters: R "Right.mp3", s stop all, P "Button_press.mp3".
std::string sound_letters(const Lines& transcript) {
  std::string letters;
  // Any other effect line becomes '?', which no expected string contains, so an unexpected sound
  // fails the comparison instead of slipping by. Right, Right, stop all, Button_press reads
  // "RRsP".
  for (const std::string& line : with_prefix(transcript, "» effect "))
    letters += line.ends_with("\"Right.mp3\"")          ? 'R'
               : line.ends_with("stop-all")             ? 's'
               : line.ends_with("\"Button_press.mp3\"") ? 'P'
                                                        : '?';
  return letters;
}

struct Rules {
  // Object i is at index i - 1.
  Lines sounds;  // of objects 1 to 10
  // What one touch finds when objects 2, 4 and 5 lie on top of each other, in ascending order.
  std::vector<int> found_on_2_4_and_5;
};

// Level 1 has sounds of its own, and its pile yields only object 2. Level 2 differs from levels 3
// to 10 only in objects 9 and 10, which are silent there.
Rules rules_of(int level) {
  if (level == 1)
    return {{"RR", "RRsP", "RRsP", "RRsP", "RR", "RRsP", "RsP", "R", "RsP", "sP"}, {2}};
  if (level == 2) return {{"", "sP", "sP", "sP", "", "sP", "sP", "", "", ""}, {2, 5}};
  return {{"", "sP", "sP", "sP", "", "sP", "sP", "", "sP", "sP"}, {2, 5}};
}

class EachLevel : public ::testing::TestWithParam<int> {};
// Range leaves out its end, so these are levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Search, EachLevel, ::testing::Range(1, 11));

TEST_P(EachLevel, IsWonWithItsOwnSoundsScoreAndProgressAndLeadsOn) {
  const ExpectedLevel& expected = kExpectedLevels[GetParam() - 1];
  const std::string reached = std::to_string(expected.completion_value);
  // The transcript is not emptied after the intro, so the first comparison in the loop also fails
  // if the intro logs or plays anything.
  Play p(GetParam());
  p.skip_intro();
  // Ascending order matters: objects 6 to 10 can be found only after their partners five numbers
  // below.
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    p.find(i);
    Lines lines = p.take_transcript();
    EXPECT_EQ(sound_letters(lines), rules_of(GetParam()).sounds[i - 1]);
    // The sounds were compared as letters above. What remains must match line for line, in order.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("» effect "); });
    Lines wanted{"rightcount=" + std::to_string(i),
                 "Is_Level_" + std::to_string(GetParam()) + "_Score=" + std::to_string(10 * i)};
    // Only the tenth find stores the level reached, and it logs the value after storing it.
    if (i == 10)
      wanted.insert(wanted.end(), {"» settings set-int \"GET_LEVEL_NO\" " + reached,
                                   "GET_LEVEL_NO===" + reached});
    EXPECT_EQ(lines, wanted);
  }
  EXPECT_EQ(*expected.score, 100);
  EXPECT_EQ(counter, 0);
  // The display is read before the tap, because leaving the level puts the score back to 0.
  p.wait(2.5);
  EXPECT_EQ(p.level->Score_Display->text(), "100");
  p.tap({512, 403});
  p.dev().frames(1);
  EXPECT_EQ(p.scene_name(), expected.next_scene);
  EXPECT_EQ(*expected.score, 0);
  EXPECT_THAT(p.dev().problems(), IsEmpty());
}

// No two boxes overlap in the game, so the objects are piled up for this.
TEST_P(EachLevel, OneTouchOnSeveralObjectsFollowsItsChain) {
  // Each pair holds the pile and what one touch finds in it. With 1, 6 and 7, finding 1 frees 6
  // within the same touch, while 7 still waits for 2.
  const std::pair<std::vector<int>, std::vector<int>> cases[] = {
      {{2, 4, 5}, rules_of(GetParam()).found_on_2_4_and_5}, {{1, 6, 7}, {1, 6}}};
  for (const auto& [piled, found] : cases) {
    // A fresh level for each pile, as finds and score would carry over.
    Play p(GetParam());
    p.skip_intro();
    for (int i : piled) p.level->Real_Object[i]->set_position({512, 750});
    p.tap({512, 750});
    EXPECT_EQ(found_objects(p), found);
    // Ten for each find, and nothing taken off for the piled objects that stay unfound.
    EXPECT_EQ(p.level->Score_Display->text(), found.size() == 1 ? "10" : "20");
  }
}

TEST_P(EachLevel, CanBeWonOnSmallWideAndLargeScreens) {
  for (const platform::Size size : {platform::Size{800, 480}, {1280, 720}, {2048, 1536}}) {
    Play p(GetParam(), size);
    p.skip_intro();
    // The taps follow the boxes as laid out on this screen. A tap that found nothing would cost 5,
    // so 100 means that all ten were hit.
    p.find_all();
    EXPECT_EQ(p.level->Score_Display->text(), "100") << size.width << " x " << size.height;
  }
}

TEST(Search, ASecondWaveObjectWaitsForItsPartnerAndNothingIsFoundTwice) {
  Play p(3);
  p.skip_intro();
  // The score after each tap: 8 before its partner 3 costs 5, 3 earns 10, 3 again costs 5, 7
  // without 2 costs 5, and 8 now earns 10. Scores of one digit show a leading zero.
  const std::pair<int, const char*> taps[] = {
      {8, "-5"}, {3, "05"}, {3, "00"}, {7, "-5"}, {8, "05"}};
  for (const auto& [object, score] : taps) {
    p.find(object);
    EXPECT_EQ(p.level->Score_Display->text(), score) << "object " << object;
  }
  EXPECT_THAT(found_objects(p), ElementsAre(3, 8));
}

TEST(Search, TheStripGuardIs135PointsOrLessOnALowScreen) {
  // The guard is 135/768 of the height but at most 135: a height of 480 gives 84.375, while 1536
  // would give 270 and is held at 135.
  for (const auto& [height, guard] : {std::pair(768.0f, 135.0f), {1536, 135}, {480, 84.375f}}) {
    SCOPED_TRACE(height);
    Play p(1, {1024, height});
    p.skip_intro();
    // A touch exactly on the guard's edge is still ignored; half a point higher it counts as a
    // wrong click.
    p.dev().down(560, guard);
    p.dev().move(560, 300);
    EXPECT_THAT(p.take_transcript(), IsEmpty());
    p.dev().down(560, guard + 0.5f);
    p.dev().move(7, 300);
    EXPECT_THAT(p.take_transcript(), ElementsAre("» effect play \"worng_click.mp3\"",
                                                 "Toched Ended...:Point(POSX*  7,POSY*300)"));
  }
}

TEST(Search, AFoundObjectHopsFliesToItsSlotAndMakesWayForTheNext) {
  struct Case {
    int object;
    Vec2 place;
    // Where the slot is, how large the object gets in flight, and the height at which it ends, off
    // the screen.
    float slot_x, growth, parking_y;
  };
  Play p(1, {2048, 1536});
  p.skip_intro();
  // Object 5 has to come before 10, which waits for it and takes over its slot at x 1438.
  for (const Case& c :
       {Case{4, {850, 428}, 1244, 1.1f, 1800}, Case{5, {608, 1246}, 1438, 1.5f, 1800},
        Case{10, {324, 1028}, 1438, 1.1f, -100}}) {
    SCOPED_TRACE(c.object);
    const platform::Picture* object = p.level->Real_Object[c.object];
    const platform::Picture* in_strip = p.level->Panel_Object[c.object];
    // The point a fraction t of the way from the object's place to height y at its slot.
    const auto between = [&](float y, float t) {
      return Vec2{std::lerp(c.place.x, c.slot_x, t), std::lerp(c.place.y, y, t)};
    };
    p.find(c.object);
    const platform::Particles* effect = p.level->Found_Particle;
    EXPECT_EQ(effect->file(), "Object_Found_plist.plist");
    EXPECT_EQ(effect->depth(), 10);
    EXPECT_EQ(effect->scale_x(), 1);

    p.wait(0.05);  // the top of the effect's first hop
    // The effect's path takes 1.5 s, so 0.05 s is 1/30 of it. For object 4 that is (863.1, 410.4),
    // and the hop adds 20 to the height.
    const Vec2 sunk = between(-100, 1 / 30.0f);
    EXPECT_THAT(effect->position(), IsNear(Vec2{sunk.x, sunk.y + 20}));
    p.wait(0.45);
    EXPECT_THAT(object->position(), IsNear(Vec2{c.place.x, c.place.y + 30}));
    EXPECT_EQ(effect->rotation(), 360);
    // Now 1.25 s after the find, a quarter of the way to the slot: (948.5, 361) for object 4.
    p.wait(0.75);
    EXPECT_THAT(object->position(), IsNear(between(160, 0.25f)));
    EXPECT_NEAR(object->rotation(), 180, 0.01);
    EXPECT_EQ(object->scale_y(), c.growth);
    p.wait(0.75);
    EXPECT_THAT(object->position(), IsNear(Vec2{c.slot_x, c.parking_y}));
    EXPECT_THAT(effect->position(), IsNear(Vec2{c.slot_x, -100}));
    EXPECT_THAT(in_strip->position(), IsNear(Vec2{c.slot_x, 160}));
    p.wait(0.5);
    EXPECT_THAT(in_strip->position(), IsNear(Vec2{c.slot_x, -100}));
    // Objects 6 to 10 have no successor, and the index would run past the last object.
    if (c.object <= 5) {
      EXPECT_THAT(p.level->Panel_Object[c.object + 5]->position(), IsNear(Vec2{c.slot_x, 160}));
    }
  }
}

TEST(Score, PopupsRiseFromTheTouchAndVanish) {
  Play p(1, {2048, 1536});
  p.skip_intro();
  // This tap lands on object 4 and the next on nothing, so both popups run at once. Each ends 52
  // above its touch.
  p.tap({850, 430});
  p.tap({1000, 1500});
  struct Case {
    const platform::Text* popup;
    const char* text;
    platform::Color color;
    int depth;
    Vec2 end;
  };
  const Case cases[] = {{p.level->Plus_Score_Popup, "+10", {255, 255, 0}, 25, {850, 482}},
                        {p.level->Minus_Score_Popup, "-5", {255, 0, 0}, 10, {1000, 1552}}};
  // The popups stay fully opaque up to frame 29 and are gone on frame 30, with no gradual fade.
  p.dev().frames(29);
  for (const Case& c : cases) EXPECT_EQ(c.popup->opacity(), 255);
  p.dev().frames(1);
  for (const Case& c : cases) {
    EXPECT_EQ(c.popup->text(), c.text);
    EXPECT_EQ(c.popup->color(), c.color);
    EXPECT_EQ(c.popup->depth(), c.depth);
    EXPECT_EQ(c.popup->font_size() * c.popup->scale_x(), 30);
    EXPECT_THAT(c.popup->position(), IsNear(c.end));
    EXPECT_EQ(c.popup->opacity(), 0);
  }
}

TEST(Score, TheTenthFindNeverLowersTheLevelReached) {
  // Winning level 2 reaches 3. A stored 7 or 10 is kept, but 11 lies beyond the ten levels and
  // gives way to 3.
  for (const auto& [stored, after] : {std::pair(0, 3), {3, 3}, {7, 7}, {10, 10}, {11, 3}}) {
    SCOPED_TRACE(stored);
    Play p(2);
    // Written after the launch, so the tenth find must consult the stored setting and not a value
    // read earlier.
    p.dev().settings().set_int("GET_LEVEL_NO", stored);
    p.skip_intro();
    p.find_all();
    const std::string line = "GET_LEVEL_NO===" + std::to_string(after);
    EXPECT_EQ(p.dev().logs().back(), line);
    EXPECT_EQ(Get_Level_No, after);
    // A second launch must read back the same value.
    EXPECT_THAT(p.launch().logs(), ElementsAre(line));
  }
}

}  // namespace
}  // namespace gloamfest::testing
