#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace pf = platform;

// A scene whose layer ticks a counter every 0.1 s (6 frames), spins, and
// claims every touch.
struct Busy {
  BuiltScene built;
  bool released = false;
  int ticks = 0;
  explicit Busy(Stage& s, std::string name) : built(build_scene(name, &released)) {
    built.layer->schedule([this](float) { ++ticks; }, 0.1, "tick");
    built.layer->runAction(pf::repeat_forever(pf::rotate_by(1, 360)));
    s.listen(built.layer, name);
  }
};

std::string running(Stage& s) { return s.dev.scene() ? s.dev.scene()->name() : "(none)"; }

TEST(Director, AReplacedSceneSwitchesAtTheNextFrameAndTakesItsTimersAndActionsAlong) {
  Stage s;
  auto first = std::make_unique<Busy>(s, "first");
  s.dev.director().replaceScene(std::move(first->built.scene));
  s.dev.frames(35);  // ticks in frames 6, 12 .. 30; the next is due in frame 36
  ASSERT_EQ(first->ticks, 5);
  pf::Layer* first_layer = first->built.layer;
  const float turned = first_layer->rotation();

  s.dev.director().replaceScene(build_scene("second").scene);
  EXPECT_EQ(running(s), "first");
  EXPECT_FALSE(first->released);
  s.dev.frames(1);
  EXPECT_EQ(running(s), "second");
  EXPECT_TRUE(first->released);
  EXPECT_EQ(first->ticks, 5);
  EXPECT_GT(turned, 0);
  EXPECT_EQ(s.dev.engine().actions().size(), 0u);
  EXPECT_EQ(s.dev.engine().scheduler().size(), 0u);
  s.dev.frames(60);
  EXPECT_EQ(first->ticks, 5);
}

TEST(Director, ASecondReplaceBeforeTheFirstTakesEffectWinsAndReleasesTheFirst) {
  Stage s;
  Busy a(s, "a"), b(s, "b");
  s.dev.director().replaceScene(std::move(a.built.scene));
  s.dev.director().replaceScene(std::move(b.built.scene));
  EXPECT_TRUE(a.released);
  EXPECT_FALSE(b.released);
  EXPECT_EQ(running(s), "stage");
  s.dev.frames(12);
  EXPECT_EQ(running(s), "b");
  EXPECT_EQ(a.ticks, 0);
  EXPECT_EQ(b.ticks, 2);
  s.dev.tap(10, 10);
  EXPECT_THAT(s.heard, ElementsAre("b began", "b ended"));
}

TEST(Director, ATransitionRunsBothScenesHoldsTouchesAndReleasesTheOutgoingAtItsEnd) {
  for (auto kind : {pf::TransitionKind::Fade, pf::TransitionKind::TileFadeBottomLeft,
                    pf::TransitionKind::RowFadeDown}) {
    SCOPED_TRACE(pf::transition_name(kind));
    Stage s;
    Busy old_one(s, "old"), new_one(s, "new");
    s.dev.director().replaceScene(std::move(old_one.built.scene));
    s.dev.frames(1);
    s.dev.director().replaceScene(std::move(new_one.built.scene), kind, 0.5);
    const float old_turn = old_one.built.layer->rotation();
    s.dev.frames(12);
    EXPECT_GT(old_one.built.layer->rotation(), old_turn);
    EXPECT_GT(new_one.built.layer->rotation(), 0);
    EXPECT_TRUE(s.dev.director().inTransition());
    EXPECT_EQ(running(s), "new");
    EXPECT_EQ(s.dev.director().outgoingScene()->name(), "old");
    EXPECT_EQ(old_one.ticks, 2);  // frames 6 and 12 of its own
    EXPECT_EQ(new_one.ticks, 2);
    s.dev.tap(10, 10);
    s.dev.down(20, 20);
    s.dev.up(20, 20);
    EXPECT_THAT(s.heard, IsEmpty());
    // 0.5 s from the switch, which counts as its first frame.
    EXPECT_EQ(s.frames_until([&] { return old_one.released; }), 18);
    EXPECT_FALSE(s.dev.director().inTransition());
    const int old_ticks = old_one.ticks;
    s.dev.frames(30);
    EXPECT_EQ(old_one.ticks, old_ticks);
    s.dev.tap(10, 10);
    EXPECT_THAT(s.heard, ElementsAre("new began", "new ended"));
  }
}

TEST(Director, AReplaceDuringATransitionCutsItShortAndReleasesBothOlderScenes) {
  Stage s;
  Busy a(s, "a"), b(s, "b");
  s.dev.director().replaceScene(std::move(a.built.scene));
  s.dev.frames(1);
  s.dev.director().replaceScene(std::move(b.built.scene), pf::TransitionKind::Fade, 1.0);
  s.dev.frames(10);
  ASSERT_TRUE(s.dev.director().inTransition());
  s.dev.director().replaceScene(build_scene("c").scene);
  s.dev.frames(1);
  EXPECT_TRUE(a.released);
  EXPECT_TRUE(b.released);
  EXPECT_FALSE(s.dev.director().inTransition());
  EXPECT_EQ(running(s), "c");
}

TEST(Director, AStoppedFrameLoopFreezesEverythingAndResumesWithoutCatchingUp) {
  Stage s;
  pf::Node* n = s.node();
  bool fired = false;
  n->scheduleOnce([&](float) { fired = true; }, 1.0, "once");
  n->runAction(pf::move_to(1.0, {60, 0}));
  s.dev.frames(30);
  s.dev.director().stopAnimation();
  const auto frames_before = s.dev.director().frameCount();
  s.dev.frames(300);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  EXPECT_FALSE(fired);
  EXPECT_EQ(s.dev.director().frameCount(), frames_before);
  s.dev.director().startAnimation();
  s.dev.frames(29);
  EXPECT_FALSE(fired);
  EXPECT_LT(n->position().x, 60);
  s.dev.frames(1);
  EXPECT_TRUE(fired);
  EXPECT_EQ(n->position().x, 60);
}

TEST(Director, TheAppStopsTheFrameLoopInTheBackground) {
  device::DeviceOptions options;
  options.native_entry = test_native_entry;
  device::Device dev(std::move(options));
  dev.start();
  dev.frames(1);
  pf::Node* layer = dev.scene()->children().front().get();
  bool fired = false;
  layer->scheduleOnce([&](float) { fired = true; }, 0.5, "once");
  dev.frames(20);
  dev.background();
  dev.frames(100);
  EXPECT_FALSE(fired);
  dev.foreground();
  int frames = 0;
  for (; !fired && frames < 100; ++frames) dev.frames(1);
  EXPECT_EQ(frames, 10);  // the 20 frames before the background still count
  EXPECT_THAT(dev.calls(), testing::Contains("frame-loop stop"));
  EXPECT_THAT(dev.calls(), testing::Contains("frame-loop start"));
}

TEST(Director, TheVisibleSizeFollowsTheDevice) {
  for (const pf::Size size : {pf::Size{1024, 768}, pf::Size{800, 480}, pf::Size{1, 3000}}) {
    device::DeviceOptions options;
    if (size != pf::Size{1024, 768}) options.size = size;  // else the default
    Stage s(options);
    EXPECT_EQ(s.dev.director().visibleSize(), size);
    EXPECT_EQ(s.dev.scene()->contentSize(), size);
    EXPECT_EQ(s.layer->contentSize(), size);
    EXPECT_EQ(s.layer->boundingBox(), (pf::Rect{0, 0, size.width, size.height}));
  }
}

}  // namespace
}  // namespace engine_test
