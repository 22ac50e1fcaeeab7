/*
 * Checks where a node's box lies and in which order children are drawn, each test on a fresh
 * Stage. The box tests place, scale and turn a picture, then read its box directly or tap around
 * it through a listener that claims only what the box contains. The order tests read labels back
 * from the layer's child list, and the last one checks the same order through touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

using platform::Rect;
using platform::Vec2;

// Stage writes both files with these sizes in the PNG header, so the expected boxes below change
// with the fixture.
constexpr const char* kSquare = "Bg_menu_img.png";  // 72 x 72
constexpr const char* kPanel = "board.png";         // 620 x 130

TEST(BoundingBox, ScaledPictureSitsAroundItsCentre) {
  Stage s;
  auto* p = s.picture(kSquare, {200, 300});
  p->set_scale(1.5f, 0.5f);
  // The sides are 72 x 1.5 = 108 and 72 x 0.5 = 36; half of each taken off (200, 300) gives the
  // corner (146, 282).
  EXPECT_EQ(p->bounding_box(), (Rect{146, 282, 108, 36}));
}

TEST(BoundingBox, TapsOnEveryEdgeHitAndJustOutsideMiss) {
  Stage s;
  auto* p = s.picture(kSquare, {200, 300});
  p->set_scale(1.5f, 0.5f);  // box x 146..254, y 282..318
  s.listen(p, "picture");
  struct Case {
    float x, y;
    bool hit;
  };
  // Midpoints and corners of all four edges count as inside; a hundredth beyond an edge is already
  // a miss.
  const Case cases[] = {
      {146, 300, true},      {254, 300, true},      {200, 282, true},      {200, 318, true},
      {146, 282, true},      {254, 318, true},      {146, 318, true},      {254, 282, true},
      {145.99f, 300, false}, {254.01f, 300, false}, {200, 281.99f, false}, {200, 318.01f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    s.dev.tap(c.x, c.y);
    const auto expected = c.hit ? std::vector<std::string>{"picture began", "picture ended"}
                                : std::vector<std::string>{"picture declined"};
    EXPECT_EQ(s.take_heard(), expected);
  }
}

TEST(BoundingBox, RotationTurnsTheScaledContentAboutItsCentre) {
  Stage s;
  const double r30 = std::numbers::pi / 6;
  struct Case {
    float degrees, sx, sy;
    double width, height;
  };
  // The box around a turned picture is w cos + h sin wide and w sin + h cos high, so 45 degrees
  // gives (620 + 130) / sqrt 2 both ways. In the last case the content is first scaled to 1240 x
  // 65 and then turned to 65 x 1240.
  const Case cases[] = {
      {0, 1, 1, 620, 130},
      {90, 1, 1, 130, 620},
      {-90, 1, 1, 130, 620},
      {180, 1, 1, 620, 130},
      {360, 1, 1, 620, 130},
      {45, 1, 1, 750 / std::sqrt(2.0), 750 / std::sqrt(2.0)},
      {30, 1, 1, 620 * std::cos(r30) + 130 * std::sin(r30),
       620 * std::sin(r30) + 130 * std::cos(r30)},
      // Scale acts on the content before it turns.
      {90, 2, 0.5f, 65, 1240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.degrees) + " degrees");
    auto* p = s.picture(kPanel, {500, 400});
    p->set_scale(c.sx, c.sy);
    p->set_rotation(c.degrees);
    const Rect box = p->bounding_box();
    EXPECT_NEAR(box.width, c.width, 1e-3);
    EXPECT_NEAR(box.height, c.height, 1e-3);
    EXPECT_NEAR(box.x + box.width / 2, 500, 1e-3);
    EXPECT_NEAR(box.y + box.height / 2, 400, 1e-3);
  }
}

TEST(BoundingBox, AFullTurnGivesBackTheExactBox) {
  Stage s;
  auto* p = s.picture(kPanel, {500, 400});
  const Rect upright = p->bounding_box();
  p->set_rotation(720);
  // Equality is exact here, so sine and cosine of two whole turns may leave no rounding behind.
  EXPECT_EQ(p->bounding_box(), upright);
}

// --- drawing order ----------------------------------------------------------------

std::vector<std::string> drawn(const platform::Node& parent) {
  // The cast below is unchecked, so the parent may hold only Text children.
  std::vector<std::string> out;
  for (const auto& c : parent.children())
    out.push_back(static_cast<const platform::Text&>(*c).text());
  return out;
}

platform::Text* label(Stage& s, const std::string& name, int depth) {
  return s.add(platform::Text::create(name, "font.ttf", 10), {}, depth);
}

TEST(DrawingOrder, ChildrenGoByDepthThenArrival) {
  Stage s;
  for (auto [name, depth] : {std::pair{"a", 0}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", 1}, {"f", -1}})
    label(s, name, depth);
  EXPECT_EQ(drawn(*s.layer), (std::vector<std::string>{"b", "f", "a", "d", "e", "c"}));
}

TEST(DrawingOrder, NewDepthResortsButKeepsArrivalAmongEquals) {
  Stage s;
  auto* a = label(s, "a", 0);
  label(s, "b", 0);
  label(s, "c", 1);
  auto* d = label(s, "d", 1);
  d->set_depth(-5);
  EXPECT_EQ(drawn(*s.layer), (std::vector<std::string>{"d", "a", "b", "c"}));
  // Now equal in depth to c, a goes before it because it arrived earlier, although its depth was
  // set last.
  a->set_depth(1);
  EXPECT_EQ(drawn(*s.layer), (std::vector<std::string>{"d", "b", "a", "c"}));
  EXPECT_EQ(a->depth(), 1);
}

TEST(DrawingOrder, ANewDepthChangesWhoHearsATouchFirst) {
  Stage s;
  auto* lower = s.picture(kSquare, {100, 100});
  auto* upper = s.picture(kSquare, {100, 100});
  s.listen(lower, "lower");
  s.listen(upper, "upper");
  s.dev.tap(100, 100);
  EXPECT_EQ(s.take_heard(), (std::vector<std::string>{"upper began", "upper ended"}));
  // At equal depth the later picture hears first and swallows the touch; depth 1 puts the earlier
  // one ahead.
  lower->set_depth(1);
  s.dev.tap(100, 100);
  EXPECT_EQ(s.take_heard(), (std::vector<std::string>{"lower began", "lower ended"}));
}

}  // namespace
}  // namespace engine_test
