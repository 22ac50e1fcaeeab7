// A restless player on every screen. Whatever they do, the game's own arithmetic must hold.

#include <random>
#include <set>

#include "tests/game/game_fixture.h"
#include "tests/game/level_expectations.h"

namespace gloamfest::testing {
namespace {

class RestlessPlayer {
 public:
  RestlessPlayer(Game& game, unsigned seed) : game_(game), dev_(game.dev()), random_(seed) {}

  void act() {
    const auto [x, y] = aim();
    switch (below(12)) {
      case 0:  // a drag
        dev_.down(x, y);
        dev_.move(x + 40, y);
        lift_somewhere();
        break;
      case 1:  // a hold
        dev_.down(x, y);
        pass(below(200));
        dev_.up(x, y);
        break;
      case 2:  // two taps in one frame
        dev_.tap(x, y);
        game_.tap(aim());
        break;
      case 3:  // the background in mid-touch
        dev_.down(x, y);
        dev_.background();
        pass(below(5));
        if (below(2)) dev_.up(x, y);
        dev_.foreground();
        break;
      default: dev_.tap(x, y);
    }
    pass(below(200) == 0 ? 3700 : below(40));
  }

  // Scene names, and the titles of the panels that came up.
  std::set<std::string> seen;

 private:
  int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  void lift_somewhere() {
    const auto [x, y] = aim();
    dev_.up(x, y);
  }

  // Mostly at something, or no level would ever be won.
  platform::Vec2 aim() {
    const LevelScene* level = game_.screen<LevelScene>();
    if (level && !level->is_Touch_Lock && !careless_ && below(8) != 0) {
      const int first = below(10);
      for (int k = 0; k < 10; ++k) {
        const int i = (first + k) % 10 + 1;
        if (level->is_Object_Found[i] || (i > 5 && !level->is_Object_Found[i - 5])) continue;
        return {centre(level->Real_Object[i]).x, centre(level->Real_Object[i]).y + 10};
      }
    }
    static constexpr platform::Vec2 kButtons[] = {
        {520, 256}, {270, 400}, {730, 400}, {857, 140}, {178, 140}, {78, 612}, {86, 80},
        {178, 80},  {873, 80},  {965, 70},  {512, 403}, {512, 403}, {512, 340}};
    if (below(4) != 0) return kButtons[below(std::ssize(kButtons))];
    return {static_cast<float>(below(1025)), static_cast<float>(below(769))};
  }

  void pass(int frames) {
    while (frames-- > 0) {
      dev_.frames(1);
      check();
    }
  }

  void check() {
    for (const ExpectedLevel& level : kExpectedLevels) ASSERT_EQ(*level.score % 5, 0);
    // By arrival number, since a new screen may get the address of an old one.
    const auto screen = dev_.scene()->children().front()->arrival();
    if (std::exchange(screen_, screen) != screen) {
      seen.insert(game_.scene_name());
      careless_ = below(4) == 0;
      ASSERT_EQ(counter, 0) << "entering " << game_.scene_name();
    }
    if (const LevelScene* level = game_.screen<LevelScene>()) {
      ASSERT_TRUE(level->Time_Left >= 0 && level->Time_Left <= 60) << level->Time_Left;
      if (level->Panel_Bg->is_visible()) seen.insert(level->Panel_Title->file());
    }
  }

  Game& game_;
  TestDevice& dev_;
  std::mt19937 random_;
  std::uint64_t screen_ = 0;
  bool careless_ = false;  // on this screen; or no level would ever be lost
};

TEST(RandomPlay, KeepsScoreClockAndCountSoundOnEveryScreen) {
  Game game;
  game.launch();
  RestlessPlayer player(game, 31);
  for (int i = 0; i < 20000 && !HasFailure(); ++i) player.act();
  EXPECT_EQ(player.seen.size(), 12u + 4u) << ::testing::PrintToString(player.seen);
}

}  // namespace
}  // namespace gloamfest::testing
