/*
 * Starts actions on the nodes of a fresh stage, advances a counted number of frames at 60 to the
 * second, and compares the node's state with values worked out by hand. A finished action drops
 * out of `action_names`, which is how the tests see the frame it ended in. Ends that must land on
 * the target itself are compared exactly, while points along the way and sums of several actions
 * get a small tolerance. Together the cases fix the timing rules: nothing happens before the next
 * frame, and time left over by one step is spent in the following one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

using platform::ActionPtr;
using platform::Vec2;
using ::testing::ElementsAre;
using ::testing::Pair;
namespace pf = platform;

// Holds a maker instead of an action, so that each case builds its own when its turn comes.
struct Named {
  const char* what;
  std::function<ActionPtr()> make;
};

TEST(Actions, RunningOneChangesNothingUntilTheNextFrame) {
  const Named cases[] = {
      {"move-to",
       [] {
         return pf::move_to(0, {50, 60});
       }},
      {"move-to over time",
       [] {
         return pf::move_to(1, {50, 60});
       }},
      {"jump-to",
       [] {
         return pf::jump_to(1, {50, 60}, 10, 1);
       }},
      {"scale-to", [] { return pf::scale_to(0, 2); }},
      {"scale-to two factors", [] { return pf::scale_to(0, 2, 3); }},
      {"rotate-by", [] { return pf::rotate_by(0, 30); }},
      {"fade-out", [] { return pf::fade_out(0); }},
      {"tint-to", [] { return pf::tint_to(0, 10, 20, 30); }},
      {"tint-by", [] { return pf::tint_by(0, -10, -20, -30); }},
      {"sequence",
       [] {
         return pf::sequence(pf::move_to(0, {1, 2}), pf::scale_to(0, 2));
       }},
      {"parallel", [] { return pf::parallel(pf::rotate_by(0, 5), pf::fade_out(0)); }},
      {"repeat-forever", [] { return pf::repeat_forever(pf::rotate_by(0.5, 90)); }},
  };
  // A new case has to change the node's look within its first frame or the last check fails. The
  // slow ones do: the repeated turn covers 90 degrees in 30 frames, so 3 degrees in this one.
  for (const Named& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    pf::Node* n = s.node({10, 10});
    const Look before = look(*n);
    n->run_action(c.make());
    EXPECT_EQ(look(*n), before);
    EXPECT_EQ(n->action_names().size(), 1u);
    s.dev.frames(1);
    EXPECT_NE(look(*n), before);
  }
}

TEST(Actions, ZeroSecondMoveToPlacesTheNodeExactlyInTheNextFrame) {
  Stage s;
  pf::Node* n = s.node({10, 10});
  n->run_action(pf::move_to(0, {123.25f, -7.5f}));
  s.dev.frames(1);
  EXPECT_EQ(n->position(), (Vec2{123.25f, -7.5f}));
  EXPECT_EQ(n->action_names().size(), 0u);
}

TEST(Actions, DelayThenMoveToEndsAtOnePointFiveSecondsOnTheExactTarget) {
  Stage s;
  pf::Node* n = s.node({100, 100});
  // The delay takes frames 1 to 60 and the move frames 61 to 90. Neither 300.3 nor 200.7 is exact
  // in binary, so a move that only summed up its steps could miss the target by a rounding error.
  n->run_action(pf::sequence(pf::delay(1.0), pf::move_to(0.5, {300.3f, 200.7f})));
  s.dev.frames(60);
  EXPECT_EQ(n->position(), (Vec2{100, 100}));
  s.dev.frames(29);
  EXPECT_NE(n->position(), (Vec2{300.3f, 200.7f}));
  s.dev.frames(1);
  EXPECT_EQ(n->position(), (Vec2{300.3f, 200.7f}));
  EXPECT_EQ(n->action_names().size(), 0u);
}

TEST(Actions, TimelinesCarryLeftoverTimeSoTheyEndOnTheExpectedFrame) {
  struct Case {
    const char* what;
    // The makers capture `b`, which a plain function pointer could not do.
    std::function<ActionPtr()> make;
    int frame;
  };
  const Vec2 b{400, 50};
  const Case cases[] = {
      // 0.125 s is 7.5 frames: without the carry the move would end a frame late.
      {"half-frame delay, then move",
       [&] { return pf::sequence(pf::delay(0.125), pf::move_to(0.375, b)); }, 30},
      {"nested sequences",
       [&] {
         // 7.5 + 7.5 + 15 = 30 frames: the half frame left by the outer delay has to reach the
         // delay inside the inner sequence.
         return pf::sequence(pf::delay(0.125),
                             pf::sequence(pf::delay(0.125), pf::move_to(0.25, b)));
       },
       30},
      {"parallel ends with its longest, then move",
       [&] {
         // The longer delay decides what is left over: 7.5 + 22.5 = 30 frames. Counting from the
         // shorter one, of 3 frames, would start the move too soon.
         return pf::sequence(pf::parallel(pf::delay(0.125), pf::delay(0.05)),
                             pf::move_to(0.375, b));
       },
       30},
      // A 0 s step completes in the frame it is reached.
      {"move, then a 0 s jump back",
       [&] {
         return pf::sequence(pf::move_to(0.5, {9, 9}), pf::move_to(0, b));
       },
       30},
      {"only 0 s steps",
       [&] {
         // Both steps run in frame 1, so the node must end at `b` and not stop a frame at (9, 9).
         return pf::sequence(pf::move_to(0, {9, 9}), pf::move_to(0, b));
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    pf::Node* n = s.node({100, 100});
    n->run_action(c.make());
    // The count has to match exactly, so ending a frame early fails just as ending a frame late
    // does.
    EXPECT_EQ(s.frames_until([&] { return n->action_names().size() == 0; }), c.frame);
    EXPECT_EQ(n->position(), b);
  }
}

TEST(Actions, MovesAndJumpsRunningAtOnceAddUp) {
  struct Case {
    const char* what;
    ActionPtr (*first)();
    ActionPtr (*second)();
    Vec2 end;
  };
  // From (100, 100): each contributes its own change.
  const Case cases[] = {
      {"move-to and jump-to",
       [] {
         return pf::move_to(1, {200, 100});
       },
       [] {
         // Hops are back on the ground when the jump ends, so the height of 20 leaves no trace: y
         // is 100 + 50 = 150.
         return pf::jump_to(1, {100, 150}, 20, 2);
       },
       {200, 150}},
      {"two move-tos",
       [] {
         return pf::move_to(1, {200, 100});
       },
       [] {
         return pf::move_to(1, {100, 300});
       },
       {200, 300}},
      {"two move-tos in y",
       [] {
         // Each move takes its change from the shared start, 60 and 200, so y ends at 100 + 60 +
         // 200 = 360, beyond both targets.
         return pf::move_to(1, {100, 160});
       },
       [] {
         return pf::move_to(1, {100, 300});
       },
       {100, 360}},
      {"two jump-tos",
       [] {
         // The changes are -50 in x and -60 in y, which gives (50, 40).
         return pf::jump_to(1, {50, 100}, 30, 1);
       },
       [] {
         return pf::jump_to(1, {100, 40}, 10, 3);
       },
       {50, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    pf::Node* n = s.node({100, 100});
    n->run_action(c.first());
    n->run_action(c.second());
    s.dev.frames(60);
    EXPECT_EQ(n->action_names().size(), 0u);
    EXPECT_NEAR(n->position().x, c.end.x, 1e-3);
    EXPECT_NEAR(n->position().y, c.end.y, 1e-3);
  }
}

TEST(Actions, TwoMoveTosAtOnceAddUpAlongTheWay) {
  Stage s;
  pf::Node* n = s.node({100, 100});
  n->run_action(pf::move_to(1, {200, 100}));
  n->run_action(pf::move_to(1, {100, 300}));
  // Half the time brings half of each change: x is 100 + 100 / 2 and y is 100 + 200 / 2.
  s.dev.frames(30);
  EXPECT_NEAR(n->position().x, 150, 1e-3);
  EXPECT_NEAR(n->position().y, 200, 1e-3);
}

TEST(Actions, AParallelLaterInASequenceStartsItsMembersTogether) {
  Stage s;
  pf::Node* n = s.node();
  // The delay ends in the middle of frame 8, and the half frame left moves the node 600 / 120 = 5
  // in x. A jump that took its start only after that would count its target x of 0 as a change of
  // -5, and the node would end at 595.
  n->run_action(pf::sequence(
      pf::delay(0.125), pf::parallel(pf::move_to(1, {600, 0}), pf::jump_to(1, {0, 60}, 10, 1))));
  // 0.125 s and 1 s make 67.5 frames, so both members are done by frame 70.
  s.dev.frames(70);
  EXPECT_NEAR(n->position().x, 600, 1e-2);
  EXPECT_NEAR(n->position().y, 60, 1e-2);
}

TEST(Actions, AJumpMakesAsManyHopsAsAsked) {
  Stage s;
  pf::Node* n = s.node();
  n->run_action(pf::jump_to(1, {0, 0}, 20, 3));
  // Three hops in 60 frames take 20 each, so every tenth frame falls on a top or on the ground.
  for (const float height : {20.0f, 0.0f, 20.0f, 0.0f, 20.0f, 0.0f}) {
    s.dev.frames(10);
    EXPECT_NEAR(n->position().y, height, 1e-3);
  }
}

TEST(Actions, ANodesActionsAdvanceInTheOrderStartedSoTheLaterScaleToWins) {
  for (double seconds : {0.0, 0.5}) {
    // Both orders are tried, so that neither "the larger wins" nor "the smaller wins" could pass
    // for "the later wins".
    for (bool three_last : {true, false}) {
      SCOPED_TRACE(std::to_string(seconds) + (three_last ? " s, 3 last" : " s, 2 last"));
      Stage s;
      pf::Node* n = s.node();
      n->run_action(pf::scale_to(seconds, three_last ? 2.0f : 3.0f));
      n->run_action(pf::scale_to(seconds, three_last ? 3.0f : 2.0f));
      // 0.5 s is 30 frames; one more is run to spare.
      s.dev.frames(31);
      EXPECT_EQ(n->scale_x(), three_last ? 3.0f : 2.0f);
      EXPECT_EQ(n->scale_y(), three_last ? 3.0f : 2.0f);
    }
  }
}

TEST(Actions, OneFactorScaleToBringsBothAxesToIt) {
  Stage s;
  pf::Node* n = s.node();
  n->set_scale(1, 2);
  n->run_action(pf::scale_to(0.5, 3));
  // Each axis goes to 3 from its own start, so halfway they stand at (1 + 3) / 2 = 2 and (2 + 3) /
  // 2 = 2.5.
  s.dev.frames(15);
  EXPECT_NEAR(n->scale_x(), 2.0, 1e-4);
  EXPECT_NEAR(n->scale_y(), 2.5, 1e-4);
  s.dev.frames(15);
  EXPECT_EQ(n->scale_x(), 3.0f);
  EXPECT_EQ(n->scale_y(), 3.0f);
}

TEST(Actions, RotateByTurnsFromWhereTheNodeStands) {
  Stage s;
  pf::Node* n = s.node();
  n->set_rotation(10);
  // The second turn builds on the end of the first: 10 + 90 = 100, then 100 - 200 = -100. The
  // angle is expected as it is, not brought into 0 to 360.
  n->run_action(pf::sequence(pf::rotate_by(1, 90), pf::rotate_by(0.5, -200)));
  s.dev.frames(30);
  EXPECT_NEAR(n->rotation(), 55, 1e-3);
  s.dev.frames(30);
  EXPECT_NEAR(n->rotation(), 100, 1e-3);
  s.dev.frames(30);
  EXPECT_NEAR(n->rotation(), -100, 1e-3);
}

TEST(Actions, FadeOutFallsSteadilyFromTheStartingOpacityToZero) {
  Stage s;
  pf::Node* n = s.node();
  n->set_opacity(200);
  n->run_action(pf::fade_out(1));
  std::uint8_t previous = n->opacity();
  for (int frame = 1; frame <= 60; ++frame) {
    s.dev.frames(1);
    EXPECT_LE(n->opacity(), previous) << "frame " << frame;
    previous = n->opacity();
    // Opacity is a whole number, so half of 200 may come out one to either side of 100.
    if (frame == 30) {
      EXPECT_NEAR(n->opacity(), 100, 1);
    }
  }
  EXPECT_EQ(n->opacity(), 0);
}

TEST(Actions, TintsSaturateInsteadOfWrapping) {
  struct Case {
    const char* what;
    pf::Color from;
    std::function<void(pf::Node&)> run;
    pf::Color end;
  };
  // In the first case 250 + 20 = 270 has to stop at 255 and 5 - 20 = -15 at 0. Wrapped to a byte
  // they would read 14 and 241.
  const Case cases[] = {
      {"tint-by past both ends",
       {250, 5, 128},
       [](pf::Node& n) { n.run_action(pf::tint_by(1, 20, -20, 0)); },
       {255, 0, 128}},
      // Run together, the one started last sets the colour each frame.
      {"tint-to then tint-by at once",
       {200, 100, 50},
       [](pf::Node& n) {
         n.run_action(pf::tint_to(1, 0, 255, 255));
         // 200 + 100, 100 + 200 and 50 - 100 all leave the range, so the end is (255, 255, 0) with
         // nothing of the tint-to in it.
         n.run_action(pf::tint_by(1, 100, 200, -100));
       },
       {255, 255, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    pf::Node* n = s.node();
    n->set_color(c.from);
    c.run(*n);
    pf::Color previous = c.from;
    for (int frame = 1; frame <= 60; ++frame) {
      s.dev.frames(1);
      const pf::Color now = n->color();
      // Each channel heads one way only; a wrap would turn it round.
      EXPECT_TRUE((now.r - previous.r) * (c.end.r - c.from.r) >= 0) << "frame " << frame;
      EXPECT_TRUE((now.g - previous.g) * (c.end.g - c.from.g) >= 0) << "frame " << frame;
      EXPECT_TRUE((now.b - previous.b) * (c.end.b - c.from.b) >= 0) << "frame " << frame;
      previous = now;
    }
    EXPECT_EQ(n->color(), c.end);
  }
}

// The frames at which the picture changed, with the file it changed to.
std::vector<std::pair<int, std::string>> picture_changes(Stage& s, pf::Picture& p, int frames) {
  std::vector<std::pair<int, std::string>> out;
  // Starting from the file shown now makes a switch in the very first frame count as a change.
  std::string shown = p.file();
  for (int frame = 1; frame <= frames; ++frame) {
    s.dev.frames(1);
    if (p.file() != shown) out.emplace_back(frame, shown = p.file());
  }
  return out;
}

const std::vector<std::string> kGhost{"gost_1.png", "gost_2.png", "gost_3.png"};

TEST(Actions, FrameAnimationShowsEachFileForItsDelayAndEndsOnTheLast) {
  Stage s;
  pf::Picture* p = s.picture("pumpkin_1.png");
  p->run_action(pf::frame_animation(kGhost, 0.2));
  // 0.2 s is 12 frames.
  EXPECT_THAT(picture_changes(s, *p, 35),
              ElementsAre(Pair(1, "gost_1.png"), Pair(12, "gost_2.png"), Pair(24, "gost_3.png")));
  // The last file gets its full 12 frames too, so the animation is still running after frame 35
  // and ends in frame 36, though the picture last changed in frame 24.
  EXPECT_EQ(p->action_names().size(), 1u);
  s.dev.frames(1);
  EXPECT_EQ(p->action_names().size(), 0u);
  s.dev.frames(30);
  EXPECT_EQ(p->file(), "gost_3.png");
  // Setting a picture also sets the node's box, so the size is that of the last file.
  EXPECT_EQ(p->content_size(), (pf::Size{140, 160}));
}

TEST(Actions, RepeatedFrameAnimationKeepsAnEvenCadenceAcrossPasses) {
  Stage s;
  pf::Picture* p = s.picture("pumpkin_1.png");
  p->run_action(pf::repeat_forever(pf::frame_animation(kGhost, 0.2)));
  // Twenty passes: the first picture in frame 1, then a change every 12 frames,
  // the wrap to the first picture included.
  const auto changes = picture_changes(s, *p, 36 * 20);
  // Changes in frames 12, 24 and on to 720 make 60, and the one in frame 1 makes 61.
  ASSERT_EQ(changes.size(), 1u + 3 * 20);
  EXPECT_EQ(changes[0], std::pair(1, kGhost[0]));
  for (std::size_t i = 1; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    // For i = 3 this asks for frame 36 and the first file again. A pass that dropped its leftover
    // time would push the later changes off these frames.
    EXPECT_EQ(changes[i], std::pair(static_cast<int>(12 * i), kGhost[i % 3]));
  }
}

TEST(Actions, RepeatForeverJumpsInPlaceWithoutDrifting) {
  Stage s;
  pf::Picture* pumpkin = s.picture("pumpkin_1.png", {526, 141});
  // The target is the start, so a pass is a hop on the spot: 141 + 10 = 151 at its frame 60 and
  // 141 again at frame 120. An error left by one pass would add up over the fifty.
  pumpkin->run_action(pf::repeat_forever(pf::jump_to(2.0, {526, 141}, 10, 1)));
  for (int pass = 0; pass < 50; ++pass) {
    SCOPED_TRACE(pass);
    s.dev.frames(60);
    EXPECT_EQ(pumpkin->position().x, 526);
    EXPECT_NEAR(pumpkin->position().y, 151, 1e-3);
    s.dev.frames(60);
    EXPECT_NEAR(pumpkin->position().y, 141, 1e-3);
    EXPECT_EQ(pumpkin->action_names().size(), 1u);
  }
}

TEST(Actions, StoppingByTagTakesEveryOneWithTheTag) {
  Stage s;
  pf::Node* n = s.node();
  auto tagged = [](ActionPtr a, int tag) {
    a->set_tag(tag);
    return a;
  };
  n->run_action(tagged(pf::move_to(1, {100, 0}), 7));
  n->run_action(tagged(pf::rotate_by(1, 90), 7));
  n->run_action(tagged(pf::fade_out(1), 7));
  n->run_action(pf::scale_to(1, 2));
  // No frame has run yet, so the three tagged actions must leave position, rotation and opacity as
  // they were, while the untagged one goes on to its end.
  n->stop_actions(7);
  EXPECT_THAT(n->action_names(), ElementsAre("scale-to"));
  s.dev.frames(60);
  EXPECT_EQ(n->position(), (Vec2{0, 0}));
  EXPECT_EQ(n->rotation(), 0);
  EXPECT_EQ(n->opacity(), 255);
  EXPECT_EQ(n->scale_x(), 2);
}

TEST(Actions, RemovingANodeTakesItsActionsTimersAndListenersWithIt) {
  Stage s;
  auto populate = [&](pf::Node* n, int& calls) {
    n->run_action(pf::repeat_forever(pf::rotate_by(1, 90)));
    n->start_timer([&calls](float) { ++calls; }, 0.1, "tick");
    s.listen(n, "n");
  };
  int parent_calls = 0, child_calls = 0;
  pf::Node* parent = s.node();
  populate(parent, parent_calls);
  populate(parent->add_child(std::make_unique<pf::Node>()), child_calls);
  populate(s.node(), parent_calls);  // a sibling that stays
  s.dev.frames(6);
  s.layer->remove_child(parent);
  s.dev.frames(30);
  EXPECT_EQ(child_calls, 1);
  // The timers fire every 6 frames. Parent and sibling share this count and add one each in frame
  // 6; in the 30 frames after the removal the sibling alone adds 5.
  EXPECT_EQ(parent_calls, 2 + 5);
  // The sibling is the front child now that the parent has gone. It has turned for 36 frames at
  // 1.5 degrees each, which is 54.
  EXPECT_NEAR(s.layer->children().front()->rotation(), 54, 1e-3);
  s.dev.tap(0, 0);
  EXPECT_THAT(s.heard, ElementsAre("n began", "n ended"));
}

}  // namespace
}  // namespace engine_test
