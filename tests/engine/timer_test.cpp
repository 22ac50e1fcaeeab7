/*
 * Steps a test device frame by frame and checks when, how often and in which order node timers
 * call back. Each test builds its own Stage, starts timers on its nodes, runs a set number of
 * frames at 60 a second, then compares what the callbacks wrote into captured local variables. The
 * expected frame is the delay times 60, rounded up, and at least 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Frames counted from when it was made: a callback that reads it in the k-th
// frame after that gets k.
struct FrameClock {
  explicit FrameClock(Stage& s) : stage(s), base(s.dev.director().frame_count()) {}
  // Callbacks run before the frame count goes up for their frame, so in the first frame the
  // difference is still 0 and the added 1 makes it frame 1.
  int now() const { return static_cast<int>(stage.dev.director().frame_count() - base) + 1; }
  Stage& stage;
  std::uint64_t base;
};

TEST(Timers, OneShotFiresInTheFrameItFallsDueAndOnlyThen) {
  struct Case {
    double delay;
    int frame;
  };
  // At 60 frames a second, 1.0 s is frame 60, not 59 nor 61.
  const Case cases[] = {{1.0, 60}, {0.5, 30}, {0.49, 30}, {2.5, 150}, {1.0 / 60, 1}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    Stage s;
    platform::Node* n = s.node();
    int calls = 0;
    n->start_timer_once([&](float) { ++calls; }, c.delay, "once");
    EXPECT_EQ(s.frames_until([&] { return calls > 0; }), c.frame);
    // 200 more frames outlast the longest delay of 150, so a timer that repeated would push the
    // count past 1.
    s.dev.frames(200);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(n->timer_names().empty());
  }
}

TEST(Timers, RepeatingTimerFirstCallsOneIntervalAfterItsStart) {
  Stage s;
  FrameClock clock(s);
  std::vector<int> at;
  s.node()->start_timer([&](float) { at.push_back(clock.now()); }, 0.5, "tick");
  s.dev.frames(120);
  EXPECT_THAT(at, ElementsAre(30, 60, 90, 120));
}

TEST(Timers, RepeatingTimerCallsOncePerIntervalEvenWhenShorterThanAFrame) {
  struct Case {
    double interval;
    int calls_per_second;
  };
  // 0.005 s is under a third of a frame, so 60 frames must hold 200 calls, several in each; an
  // interval of 0 means one call per frame, hence 60.
  const Case cases[] = {{0.25, 4}, {0.1, 10}, {0.005, 200}, {0, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Stage s;
    int calls = 0;
    s.node()->start_timer([&](float) { ++calls; }, c.interval, "tick");
    s.dev.frames(60);
    EXPECT_EQ(calls, c.calls_per_second);
  }
}

TEST(Timers, StartingARunningKeyAgainKeepsOneTimerItsPhaseAndTheNewInterval) {
  Stage s;
  FrameClock clock(s);
  platform::Node* n = s.node();
  std::vector<int> at;
  auto tick = [&](float) { at.push_back(clock.now()); };
  n->start_timer(tick, 1.0, "tick");
  s.dev.frames(30);
  // The half second already counted is kept: the new interval leaves 0.25 s, or 15 frames, so the
  // next call is in frame 45. A fresh count would give frame 75.
  n->start_timer(tick, 0.75, "tick");
  EXPECT_THAT(n->timer_names(), ElementsAre("tick"));
  s.dev.frames(105);
  // Counted from the first start: 0.75 s, 1.5 s, 2.25 s.
  EXPECT_THAT(at, ElementsAre(45, 90, 135));
}

TEST(Timers, CancelledTimersNeverFire) {
  Stage s;
  platform::Node* n = s.node();
  int repeating = 0, once = 0;
  n->start_timer([&](float) { ++repeating; }, 0.5, "repeating");
  n->start_timer_once([&](float) { ++once; }, 1.0, "once");
  // Frame 40 lies between the first repeating call at 30 and the one-shot at 60, so one timer is
  // cancelled after firing and the other before.
  s.dev.frames(40);
  n->cancel_timer("repeating");
  n->cancel_timer("once");
  s.dev.frames(200);
  EXPECT_EQ(repeating, 1);
  EXPECT_EQ(once, 0);
  EXPECT_TRUE(n->timer_names().empty());
}

TEST(Timers, ATimerCancelledByAnEarlierCallbackOfTheSameFrameDoesNotFire) {
  // Both fall due in frame 30; the canceller is due first either by start order
  // or by its due time.
  struct Case {
    const char* what;
    bool victim_started_first;
    double canceller_delay;
  };
  const Case cases[] = {{"same due time, canceller started first", false, 0.5},
                        {"canceller falls due earlier, started later", true, 0.49}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    platform::Node* victim = s.node();
    platform::Node* canceller = s.node();
    int victim_calls = 0, canceller_calls = 0;
    auto start_victim = [&] {
      victim->start_timer_once([&](float) { ++victim_calls; }, 0.5, "victim");
    };
    if (c.victim_started_first) start_victim();
    canceller->start_timer_once(
        [&](float) {
          ++canceller_calls;
          victim->cancel_timer("victim");
        },
        c.canceller_delay, "canceller");
    if (!c.victim_started_first) start_victim();
    s.dev.frames(30);
    EXPECT_EQ(canceller_calls, 1);
    s.dev.frames(100);
    EXPECT_EQ(victim_calls, 0);
  }
}

TEST(Timers, TimersDueInOneFrameFireInTheOrderTheyFallDue) {
  Stage s;
  FrameClock clock(s);
  std::vector<std::string> order;
  std::vector<int> frames;
  // The name is copied into the returned callback because the parameter is gone by the time the
  // timer fires; the vectors and the clock outlive the frames and are held by reference.
  auto record = [&](std::string name) {
    return [&, name](float) {
      order.push_back(name);
      frames.push_back(clock.now());
    };
  };
  // Started latest-due first; all fall due within frame 30.
  s.node()->start_timer_once(record("late"), 0.5, "late");
  s.node()->start_timer_once(record("middle"), 0.495, "middle");
  platform::Node* n = s.node();
  n->start_timer_once(record("early"), 0.49, "early");
  // Shares its node with "early" and its due time with "late" on another node, so the expected
  // order cannot come from going node by node.
  n->start_timer_once(record("tie, started later"), 0.5, "tie");
  s.dev.frames(30);
  EXPECT_THAT(order, ElementsAre("early", "middle", "late", "tie, started later"));
  EXPECT_THAT(frames, Each(30));
}

TEST(Timers, RepeatingTimerWithinAFrameInterleavesWithOthersByDueTime) {
  Stage s;
  std::vector<std::string> order;
  // Frame 1 spans 0 .. 1/60 s (0.01667): the fast timer is due at 0.006 and
  // 0.012, the other one at 0.01.
  s.node()->start_timer([&](float) { order.push_back("fast"); }, 0.006, "fast");
  s.node()->start_timer_once([&](float) { order.push_back("other"); }, 0.01, "other");
  s.dev.frames(1);
  EXPECT_THAT(order, ElementsAre("fast", "other", "fast"));
}

TEST(Timers, ASceneBuiltBeforeItRunsStartsCountingWhenEntered) {
  Stage s;
  auto built = build_scene("later");
  platform::Node* n = built.layer->add_child(std::make_unique<platform::Node>());
  bool fired = false;
  n->start_timer_once([&](float) { fired = true; }, 1.0, "once");
  n->run_action(platform::move_to(1.0, {100, 0}));
  s.dev.frames(90);  // the scene waits, not yet run
  EXPECT_FALSE(fired);
  EXPECT_EQ(n->position(), (platform::Vec2{0, 0}));
  // The director takes the scene, but n still points at the same node in it. Had the 90 waiting
  // frames counted, the 1 s timer would be overdue and fire in the first frame, not the 60th.
  s.dev.director().replace_scene(std::move(built.scene));
  // The switch is the first thing of the next frame, which then counts.
  EXPECT_EQ(s.frames_until([&] { return fired; }), 60);
  EXPECT_EQ(n->position(), (platform::Vec2{100, 0}));
}

TEST(Timers, CallbackGetsTheSecondsSinceItsPreviousCall) {
  struct Case {
    double interval;
    bool repeat;
    float expected;
  };
  const Case cases[] = {{1.0, false, 1.0f}, {0.25, true, 0.25f}, {0, true, 1.0f / 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Stage s;
    std::vector<float> got;
    auto record = [&](float dt) { got.push_back(dt); };
    if (c.repeat)
      s.node()->start_timer(record, c.interval, "t");
    else
      s.node()->start_timer_once(record, c.interval, "t");
    s.dev.frames(120);
    // Without this, a timer that never fired would pass, as the loop below would have nothing to
    // check.
    ASSERT_FALSE(got.empty());
    for (float dt : got) EXPECT_FLOAT_EQ(dt, c.expected);
  }
}

TEST(Timers, ACallbackSeesWhatTheActionsOfItsFrameDid) {
  Stage s;
  platform::Node* n = s.node();
  float seen = 0;
  n->start_timer_once([&](float) { seen = n->position().x; }, 0.5, "look");
  n->run_action(platform::move_to(0.5, {30, 0}));
  // The move and the timer both end in frame 30, so seeing the final 30 means the actions of a
  // frame are stepped before its timers.
  s.dev.frames(30);
  EXPECT_EQ(seen, 30);
}

TEST(Timers, ACallbackMayRemoveItsOwnNode) {
  Stage s;
  platform::Node* doomed = s.node();
  int others = 0;
  doomed->start_timer([&](float) { s.layer->remove_child(doomed); }, 0.5, "self");
  // Due in frame 30 like "self" but started after it, so the node is already removed when its turn
  // comes and it must not run.
  doomed->start_timer([&](float) { ++others; }, 0.5, "same frame");
  s.node()->start_timer([&](float) { ++others; }, 0.5, "elsewhere");
  s.dev.frames(61);
  EXPECT_EQ(s.layer->children().size(), 1u);
  EXPECT_EQ(others, 2);  // only the other node's timer, twice
}

}  // namespace
}  // namespace engine_test
