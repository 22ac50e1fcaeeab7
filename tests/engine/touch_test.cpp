/*
 * Sends touches to a test device and checks which nodes hear them and which buttons act. Listeners
 * log their name and what they heard into the Stage's list, and a touch is offered from the
 * topmost node down until a listener both claims and swallows it. The button tests put a row of
 * two buttons over a listening layer, so the counters show which button acted and the log shows
 * what got past the row.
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
using Heard = std::vector<std::string>;

constexpr const char* kSquare = "Bg_menu_img.png";  // 72 x 72

// Keeps the answer of each listener that was asked, began or declined, and drops the ended lines a
// tap also logs, so the result is the order of asking.
std::vector<std::string> began_only(const Heard& heard) {
  std::vector<std::string> out;
  for (const auto& h : heard)
    if (h.ends_with(" began") || h.ends_with(" declined")) out.push_back(h);
  return out;
}

TEST(Touch, WhatIsDrawnOnTopHearsFirst) {
  Stage s;
  s.listen(s.layer, "layer", false);
  // The pictures are added in the order 0, 2, 1, so neither the order of adding nor its reverse
  // gives the expected 2, 1, 0. None swallows, so the search runs down to the layer.
  s.listen(s.picture(kSquare, {100, 100}, 0), "bottom", false);
  s.listen(s.picture(kSquare, {100, 100}, 2), "top", false);
  s.listen(s.picture(kSquare, {100, 100}, 1), "middle", false);
  s.dev.tap(100, 100);
  EXPECT_THAT(began_only(s.heard),
              ElementsAre("top began", "middle began", "bottom began", "layer began"));
}

TEST(Touch, AChildHearsBeforeItsParent) {
  Stage s;
  pf::Picture* parent = s.picture(kSquare, {100, 100});
  auto* child = parent->add_child(pf::Picture::create(kSquare));
  child->set_position({36, 36});  // over the parent's centre, in the parent's space
  s.listen(parent, "parent", false);
  s.listen(child, "child", false);
  s.dev.tap(100, 100);
  // The child's box is in its parent's space, so the screen point misses it.
  EXPECT_THAT(began_only(s.heard), ElementsAre("child declined", "parent began"));
}

TEST(Touch, ASwallowingClaimerStopsTheSearch) {
  struct Case {
    const char* what;
    bool swallow;
    float x;
    Heard began;
  };
  // The top picture covers 64..136; the bottom one is twice as wide.
  const Case cases[] = {
      {"claims and swallows", true, 100, {"top began"}},
      {"claims without swallowing", false, 100, {"top began", "bottom began"}},
      {"swallows but does not claim", true, 150, {"top declined", "bottom began"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    pf::Picture* bottom = s.picture(kSquare, {100, 100});
    // Now spans x 28..172, so 150 is inside the bottom picture and outside the top one.
    bottom->set_scale(2, 1);
    s.listen(bottom, "bottom");
    s.listen(s.picture(kSquare, {100, 100}), "top", c.swallow);
    s.dev.tap(c.x, 100);
    EXPECT_EQ(began_only(s.heard), c.began);
  }
}

TEST(Touch, MovedAndEndedGoOnlyToTheClaimer) {
  Stage s;
  s.listen(s.picture(kSquare, {300, 100}), "declines here");
  // Added later, so it lies on top, and its claim swallows: the other picture is not asked, and
  // the first list holds no declined line.
  s.listen(s.picture(kSquare, {100, 100}), "claims");
  s.dev.down(100, 100);
  s.dev.move(300, 100);  // over the one that declined
  s.dev.move(310, 110);
  s.dev.up(310, 110);
  EXPECT_THAT(s.heard, ElementsAre("claims began", "claims moved", "claims moved", "claims ended"));
  s.heard.clear();
  s.dev.tap(500, 500);  // nobody claims
  EXPECT_THAT(s.heard, ElementsAre("claims declined", "declines here declined"));
}

TEST(Touch, HiddenNodesAndTheirDescendantsHearNothing) {
  struct Case {
    const char* what;
    bool hide_parent;
  };
  for (const Case& c : {Case{"hidden itself", false}, Case{"inside a hidden parent", true}}) {
    SCOPED_TRACE(c.what);
    Stage s;
    s.listen(s.layer, "layer");
    pf::Node* holder = s.node();
    auto* p = holder->add_child(pf::Picture::create(kSquare));
    p->set_position({100, 100});
    s.listen(p, "hidden");
    (c.hide_parent ? holder : static_cast<pf::Node*>(p))->set_visible(false);
    s.dev.tap(100, 100);
    EXPECT_THAT(s.heard, ElementsAre("layer began", "layer ended"));
    // The listener stayed registered while hidden: shown again with no new listen call, it gets
    // the touch and swallows it before the layer.
    s.heard.clear();
    (c.hide_parent ? holder : static_cast<pf::Node*>(p))->set_visible(true);
    s.dev.tap(100, 100);
    EXPECT_THAT(s.heard, ElementsAre("hidden began", "hidden ended"));
  }
}

TEST(Touch, NodesOutsideTheRunningSceneHearNothing) {
  Stage s;
  s.listen(s.layer, "layer");
  auto orphan = pf::Picture::create(kSquare);
  orphan->set_position({100, 100});
  s.listen(orphan.get(), "orphan");
  // Both this scene and the orphan stay owned here until the test ends, so their listeners exist
  // during the tap and are silent only because they are outside the running scene.
  auto waiting = build_scene("not yet run");
  s.listen(waiting.layer, "waiting scene");
  s.dev.tap(100, 100);
  EXPECT_THAT(s.heard, ElementsAre("layer began", "layer ended"));
}

TEST(Touch, NothingIsDeliveredInTheBackground) {
  Stage s;
  s.listen(s.layer, "layer");
  s.dev.background();
  s.dev.tap(100, 100);
  EXPECT_THAT(s.heard, IsEmpty());
  s.dev.foreground();
  // The list was not cleared, so a single began and ended also show that the background tap was
  // dropped, not held back for later.
  s.dev.tap(100, 100);
  EXPECT_THAT(s.heard, ElementsAre("layer began", "layer ended"));
}

TEST(Touch, NoneBeginsOnASceneThatIsBeingReplacedButOneThatHasBegunEnds) {
  Stage s;
  s.listen(s.layer, "layer");
  s.dev.down(100, 100);
  // The switch waits for the next frame, so the old layer still hears its touch end, but the fresh
  // tap is offered to nobody.
  s.dev.director().replace_scene(build_scene("next").scene);
  s.dev.up(100, 100);
  s.dev.tap(100, 100);
  EXPECT_THAT(s.heard, ElementsAre("layer began", "layer ended"));
}

// --- button rows ------------------------------------------------------------------

struct Row {
  pf::ButtonRow* row;
  pf::ImageButton* a;
  pf::ImageButton* b;
  int a_calls = 0, b_calls = 0;
};

// Two 72-point buttons 20 apart around (512, 100): a spans x 430..502, b
// 522..594, both y 64..136. The layer below claims whatever reaches it.
std::unique_ptr<Row> button_row(Stage& s) {
  // Lives on the heap so that raw, which the button callbacks keep, stays valid when r is
  // returned; the Row must live as long as touches can reach the buttons.
  auto r = std::make_unique<Row>();
  Row* raw = r.get();
  s.listen(s.layer, "layer");
  r->row = s.add(std::make_unique<pf::ButtonRow>(), {512, 100}, 5);
  r->a = r->row->add_button("sound_btn.png", "mute_btn.png", [raw] { ++raw->a_calls; });
  r->b = r->row->add_button("pause_btn.png", "hint_btn.png", [raw] { ++raw->b_calls; });
  // Needs both buttons in place: 72 + 20 + 72 is 164 wide, so a starts at 512 - 82 = 430 and b at
  // 430 + 92 = 522.
  r->row->align_horizontally(20);
  return r;
}

TEST(ButtonRow, ButtonsLieSideBySideAroundTheRowAndHearBeforeTheLayer) {
  struct Case {
    float x, y;
    int a_calls, b_calls;
    bool layer;
  };
  // Edges belong to the buttons: 430 and 502 hit a, while 429.9 goes through to the layer, as does
  // 512 in the gap between 502 and 522.
  const Case cases[] = {
      {430, 100, 1, 0, false},   {502, 64, 1, 0, false},    {466, 136, 1, 0, false},
      {522, 100, 0, 1, false},   {594, 136, 0, 1, false},   {512, 100, 0, 0, true},
      {429.9f, 100, 0, 0, true}, {594.1f, 100, 0, 0, true}, {466, 136.1f, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Stage s;
    auto r = button_row(s);
    s.dev.tap(c.x, c.y);
    EXPECT_EQ(r->a_calls, c.a_calls);
    EXPECT_EQ(r->b_calls, c.b_calls);
    EXPECT_EQ(!s.heard.empty(), c.layer);
  }
}

TEST(ButtonRow, ADisabledButtonLetsTheTouchThroughToTheLayer) {
  Stage s;
  auto r = button_row(s);
  r->a->set_enabled(false);
  s.dev.tap(466, 100);
  EXPECT_EQ(r->a_calls, 0);
  EXPECT_THAT(s.take_heard(), ElementsAre("layer began", "layer ended"));
  r->a->set_enabled(true);
  s.dev.tap(466, 100);
  EXPECT_EQ(r->a_calls, 1);
  EXPECT_THAT(s.heard, IsEmpty());
}

TEST(ButtonRow, AHeldButtonShowsItsPressedPictureAndActsOnReleaseOverIt) {
  Stage s;
  auto r = button_row(s);
  s.dev.down(466, 100);
  EXPECT_TRUE(r->a->is_pressed());
  EXPECT_TRUE(r->a->pressed_picture()->is_visible());
  EXPECT_FALSE(r->a->normal_picture()->is_visible());
  s.dev.frames(30);  // held across frames
  EXPECT_TRUE(r->a->is_pressed());
  EXPECT_EQ(r->a_calls, 0);
  s.dev.move(470, 110);
  s.dev.up(470, 110);
  EXPECT_EQ(r->a_calls, 1);
  EXPECT_FALSE(r->a->is_pressed());
  EXPECT_TRUE(r->a->normal_picture()->is_visible());
  EXPECT_FALSE(r->a->pressed_picture()->is_visible());
}

TEST(ButtonRow, OnlyTheButtonUnderTheTouchAtItsEndActs) {
  struct Case {
    const char* what;
    std::vector<pf::Vec2> path;  // after the press on a
    bool a_pressed, b_pressed;   // just before the release
    int a_calls, b_calls;
  };
  const Case cases[] = {
      {"released off every button", {{300, 300}}, false, false, 0, 0},
      {"dragged off and back", {{300, 300}, {466, 100}}, true, false, 1, 0},
      // Sliding along the row hands the press over, as on the device.
      {"slid onto the other button", {{558, 100}}, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    auto r = button_row(s);
    s.dev.down(466, 100);
    for (pf::Vec2 p : c.path) s.dev.move(p.x, p.y);
    EXPECT_EQ(r->a->is_pressed(), c.a_pressed);
    EXPECT_EQ(r->b->is_pressed(), c.b_pressed);
    // The release reuses the last point of the path, so a path must not be empty and the button
    // pressed just before is the one that acts.
    s.dev.up(c.path.back().x, c.path.back().y);
    EXPECT_EQ(r->a_calls, c.a_calls);
    EXPECT_EQ(r->b_calls, c.b_calls);
    EXPECT_FALSE(r->a->is_pressed());
    EXPECT_FALSE(r->b->is_pressed());
    // The layer hears nothing even when the touch ends at (300, 300): the row claimed it at the
    // press and keeps it to the end.
    EXPECT_THAT(s.heard, IsEmpty());
  }
}

TEST(ButtonRow, AButtonDisabledWhileHeldDoesNotAct) {
  Stage s;
  auto r = button_row(s);
  s.dev.down(466, 100);
  r->a->set_enabled(false);
  EXPECT_FALSE(r->a->is_pressed());
  s.dev.up(466, 100);
  EXPECT_EQ(r->a_calls, 0);
}

TEST(ButtonRow, ATouchCutOffByTheBackgroundOrATransitionLetsGoAndDoesNotAct) {
  const std::pair<const char*, void (*)(Stage&)> cuts[] = {
      {"lifted in the background",
       [](Stage& s) {
         s.dev.background();
         s.dev.up(466, 100);
         s.dev.foreground();
       }},
      {"held through the background",
       [](Stage& s) {
         s.dev.background();
         s.dev.foreground();
       }},
      {"transition",
       [](Stage& s) {
         s.dev.director().replace_scene(build_scene("next").scene, pf::TransitionKind::kFade, 1);
         // One frame lets the switch begin; the fade lasts 1 s, so the old row is still there for
         // the checks that follow.
         s.dev.frames(1);
       }},
  };
  for (const auto& [what, cut] : cuts) {
    SCOPED_TRACE(what);
    Stage s;
    auto r = button_row(s);
    s.dev.down(466, 100);
    cut(s);
    EXPECT_FALSE(r->a->is_pressed());
    // Moving within the button's box must not press it again, as the touch was already cut off.
    s.dev.move(467, 100);
    EXPECT_FALSE(r->a->is_pressed());
    s.dev.up(467, 100);
    EXPECT_EQ(r->a_calls, 0);
  }
}

TEST(ButtonRow, AHiddenRowLetsTouchesThrough) {
  Stage s;
  auto r = button_row(s);
  r->row->set_visible(false);
  s.dev.tap(466, 100);
  EXPECT_EQ(r->a_calls, 0);
  EXPECT_THAT(s.heard, ElementsAre("layer began", "layer ended"));
}

TEST(ButtonRow, ACallbackMayRemoveTheRowThatHoldsIt) {
  Stage s;
  bool removed = false;
  pf::ButtonRow* row = s.add(std::make_unique<pf::ButtonRow>(), {100, 100});
  row->add_button("pause_btn.png", "pause_btn.png", [&] {
    // Removes the row, and with it the button whose callback is still running; the write to
    // removed comes after that, so the captures must outlive the removal.
    s.layer->remove_child(row);
    removed = true;
  });
  s.dev.tap(100, 100);
  EXPECT_TRUE(removed);
  EXPECT_TRUE(s.layer->children().empty());
  s.dev.frames(2);
  // No expectation follows this tap: it only has to get through with the row gone, at the spot
  // where the button was.
  s.dev.tap(100, 100);
}

}  // namespace
}  // namespace engine_test
