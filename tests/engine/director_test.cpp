/*
 * Checks which scene runs, and which timers, actions and touches are live, while the director
 * replaces scenes, runs transitions and stops its frame loop. Scenes that tick, spin and claim
 * touches show by their counters whether they still run, and a flag tells when they are released.
 * A replacement takes effect in the next frame, so the tests advance at least one before they look
 * for the new scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace pf = platform;

// A scene whose layer ticks a counter every 0.1 s (6 frames), spins, and
// claims every touch.
struct Busy {
  // The tests move the scene out of this to the director. The layer pointer stays behind and is
  // good only until that scene is released.
  BuiltScene built;
  bool released = false;
  int ticks = 0;
  // The scene keeps the address of `released` and the timer that of the whole object, so a Busy
  // must stay where it is while its scene runs.
  explicit Busy(Stage& s, std::string name) : built(build_scene(name, &released)) {
    built.layer->start_timer([this](float) { ++ticks; }, 0.1, "tick");
    built.layer->run_action(pf::repeat_forever(pf::rotate_by(1, 360)));
    s.listen(built.layer, name);
  }
};

std::string running(Stage& s) { return s.dev.scene() ? s.dev.scene()->name() : "(none)"; }

TEST(Director, AReplacedSceneSwitchesAtTheNextFrameAndTakesItsTimersAndActionsAlong) {
  Stage s;
  auto first = std::make_unique<Busy>(s, "first");
  s.dev.director().replace_scene(std::move(first->built.scene));
  s.dev.frames(35);  // ticks in frames 6, 12 .. 30; the next is due in frame 36
  ASSERT_EQ(first->ticks, 5);
  pf::Layer* first_layer = first->built.layer;
  // Read before the replacement takes effect, because the layer goes with its scene.
  const float turned = first_layer->rotation();

  s.dev.director().replace_scene(build_scene("second").scene);
  EXPECT_EQ(running(s), "first");
  EXPECT_FALSE(first->released);
  s.dev.frames(1);
  EXPECT_EQ(running(s), "second");
  EXPECT_TRUE(first->released);
  // The sixth tick was due in this very frame, so the old scene must be gone before its timers are
  // stepped.
  EXPECT_EQ(first->ticks, 5);
  EXPECT_GT(turned, 0);
  s.dev.frames(60);
  EXPECT_EQ(first->ticks, 5);
}

TEST(Director, ASecondReplaceBeforeTheFirstTakesEffectWinsAndReleasesTheFirst) {
  Stage s;
  Busy a(s, "a"), b(s, "b");
  s.dev.director().replace_scene(std::move(a.built.scene));
  s.dev.director().replace_scene(std::move(b.built.scene));
  // The scene that lost is released by the second call itself, with no frame in between.
  EXPECT_TRUE(a.released);
  EXPECT_FALSE(b.released);
  EXPECT_EQ(running(s), "stage");
  s.dev.frames(12);
  EXPECT_EQ(running(s), "b");
  EXPECT_EQ(a.ticks, 0);
  // The frame of the switch already counts for the new scene, so 12 frames hold the ticks of
  // frames 6 and 12.
  EXPECT_EQ(b.ticks, 2);
  s.dev.tap(10, 10);
  EXPECT_THAT(s.heard, ElementsAre("b began", "b ended"));
}

TEST(Director, ATransitionRunsBothScenesHoldsTouchesAndReleasesTheOutgoingAtItsEnd) {
  for (auto kind : {pf::TransitionKind::kFade, pf::TransitionKind::kTileFadeBottomLeft,
                    pf::TransitionKind::kRowFadeDown}) {
    SCOPED_TRACE(pf::transition_name(kind));
    Stage s;
    Busy old_one(s, "old"), new_one(s, "new");
    s.dev.director().replace_scene(std::move(old_one.built.scene));
    s.dev.frames(1);
    s.dev.director().replace_scene(std::move(new_one.built.scene), kind, 0.5);
    // The replacement is only pending here, so this is the angle before the transition's first
    // frame.
    const float old_turn = old_one.built.layer->rotation();
    s.dev.frames(12);
    EXPECT_GT(old_one.built.layer->rotation(), old_turn);
    EXPECT_GT(new_one.built.layer->rotation(), 0);
    EXPECT_TRUE(s.dev.director().in_transition());
    EXPECT_EQ(running(s), "new");
    EXPECT_EQ(s.dev.director().outgoing_scene()->name(), "old");
    EXPECT_EQ(old_one.ticks, 2);  // frames 6 and 12 of its own
    EXPECT_EQ(new_one.ticks, 2);
    s.dev.tap(10, 10);
    s.dev.down(20, 20);
    s.dev.up(20, 20);
    EXPECT_THAT(s.heard, IsEmpty());
    // 0.5 s from the switch, which counts as its first frame.
    EXPECT_EQ(s.frames_until([&] { return old_one.released; }), 18);
    EXPECT_FALSE(s.dev.director().in_transition());
    // The counter belongs to the Busy and not to the scene, so it can still be read after the
    // release.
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
  s.dev.director().replace_scene(std::move(a.built.scene));
  s.dev.frames(1);
  s.dev.director().replace_scene(std::move(b.built.scene), pf::TransitionKind::kFade, 1.0);
  s.dev.frames(10);
  ASSERT_TRUE(s.dev.director().in_transition());
  // At this point "a" is outgoing and "b" has taken over, so the one frame that follows has to
  // release both.
  s.dev.director().replace_scene(build_scene("c").scene);
  s.dev.frames(1);
  EXPECT_TRUE(a.released);
  EXPECT_TRUE(b.released);
  EXPECT_FALSE(s.dev.director().in_transition());
  EXPECT_EQ(running(s), "c");
}

TEST(Director, AStoppedFrameLoopFreezesEverythingAndResumesWithoutCatchingUp) {
  Stage s;
  pf::Node* n = s.node();
  bool fired = false;
  n->start_timer_once([&](float) { fired = true; }, 1.0, "once");
  n->run_action(pf::move_to(1.0, {60, 0}));
  s.dev.frames(30);
  s.dev.director().stop_frame_loop();
  const auto frames_before = s.dev.director().frame_count();
  // None of these 300 frames may count: the move stays at half of its 60, and 29 + 1 frames are
  // still needed after the restart.
  s.dev.frames(300);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  EXPECT_FALSE(fired);
  EXPECT_EQ(s.dev.director().frame_count(), frames_before);
  s.dev.director().start_frame_loop();
  s.dev.frames(29);
  EXPECT_FALSE(fired);
  EXPECT_LT(n->position().x, 60);
  s.dev.frames(1);
  EXPECT_TRUE(fired);
  EXPECT_EQ(n->position().x, 60);
}

TEST(Director, TheAppStopsTheFrameLoopInTheBackground) {
  TempDir dir;
  TestDevice dev({}, {}, dir / "settings.sqlite");
  dev.start(test_native_entry);
  pf::Node* layer = dev.scene()->children().front().get();
  bool fired = false;
  layer->start_timer_once([&](float) { fired = true; }, 0.5, "once");
  dev.frames(20);
  dev.background();
  dev.frames(100);
  EXPECT_FALSE(fired);
  dev.foreground();
  int frames = 0;
  // The limit turns a timer that never fires into a wrong count instead of an endless loop.
  for (; !fired && frames < 100; ++frames) dev.frames(1);
  // 0.5 s is 30 frames, less the 20 already run.
  EXPECT_EQ(frames, 10);  // the 20 frames before the background still count
  EXPECT_THAT(dev.calls(), testing::Contains("frame-loop stop"));
  EXPECT_THAT(dev.calls(), testing::Contains("frame-loop start"));
}

TEST(Director, ALayerWithNoVisibleAreaIsNotBuilt) {
  Stage s({.size = {0, 768}});
  // A width of 0 is enough to leave no area, even with a height of 768.
  EXPECT_EQ(pf::create_layer<pf::Layer>(), nullptr);
}

TEST(Director, TheVisibleSizeFollowsTheDevice) {
  for (const pf::Size size : {pf::Size{1024, 768}, pf::Size{800, 480}, pf::Size{1, 3000}}) {
    device::DeviceOptions options;
    if (size != pf::Size{1024, 768}) options.size = size;  // else the default
    Stage s(options);
    EXPECT_EQ(s.dev.director().visible_size(), size);
    EXPECT_EQ(s.dev.scene()->content_size(), size);
    EXPECT_EQ(s.layer->content_size(), size);
    EXPECT_EQ(s.layer->bounding_box(), (pf::Rect{0, 0, size.width, size.height}));
  }
}

}  // namespace
}  // namespace engine_test
