/*
 * Replaces a running scene 200 times with another full of endless actions, timers and listeners,
 * and checks that each replaced scene is destroyed. The proof is the flag that a scene's
 * MarkedLayer sets in its destructor.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

namespace pf = platform;

constexpr int kRounds = 200;
constexpr int kNodesPerScene = 40;

// Every node is busy the way the game's screens are: actions that never end,
// timers, a listener and a child with its own action.
BuiltScene busy_scene(Stage& s, int round, bool* released) {
  BuiltScene built = build_scene("round " + std::to_string(round), released);
  for (int i = 0; i < kNodesPerScene; ++i) {
    auto* p = built.layer->add_child(pf::Picture::create("pumpkin_1.png"), i % 3);
    p->set_position({static_cast<float>(i * 20), 100});
    p->run_action(pf::repeat_forever(
        pf::sequence(pf::jump_to(0.3, p->position(), 10, 1), pf::move_to(0, p->position()))));
    p->run_action(pf::frame_animation({"gost_1.png", "gost_2.png"}, 0.1));
    // The timer's callback refers back to the very node it runs on, a link that must not keep the
    // scene alive.
    p->start_timer([p](float) { p->set_rotation(p->rotation() + 1); }, 0.05, "spin");
    p->start_timer_once([](float) {}, 10.0, "later");
    s.listen(p, "p");
    auto* child = p->add_child(pf::Text::create("x", "font.ttf", 12));
    child->run_action(pf::repeat_forever(pf::rotate_by(0.2, 90)));
  }
  return built;
}

TEST(Leaks, ReplacingBusyScenesManyTimesReleasesEveryOne) {
  Stage s;
  std::array<bool, kRounds> released{};
  for (int round = 0; round < kRounds; ++round) {
    BuiltScene built = busy_scene(s, round, &released[static_cast<std::size_t>(round)]);
    // Every third replacement fades, so both the direct and the animated way of letting a scene go
    // are covered.
    if (round % 3 == 0)
      s.dev.director().replace_scene(std::move(built.scene), pf::TransitionKind::kFade, 0.05);
    else
      s.dev.director().replace_scene(std::move(built.scene));
    s.dev.frames(round % 2 == 0 ? 2 : 5);
    if (round % 5 == 0) s.dev.tap(100, 100);
  }
  s.dev.frames(10);
  // The loop stops one short because the last scene is still running, and its flag must still be
  // false.
  for (int round = 0; round + 1 < kRounds; ++round)
    EXPECT_TRUE(released[static_cast<std::size_t>(round)]) << "round " << round;
  EXPECT_FALSE(released[kRounds - 1]);
}

}  // namespace
}  // namespace engine_test
