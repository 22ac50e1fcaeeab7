// The pictures' sizes against the fixed positions: what makes a search fair, in every level.

#include "tests/game/play_fixture.h"

namespace gloamfest::testing {
namespace {

using platform::Rect;

constexpr Rect kScreen{0, 0, 1024, 768};

// Negative along an axis on which the two are apart.
platform::Size overlap(const Rect& a, const Rect& b) {
  return {std::min(a.max_x(), b.max_x()) - std::max(a.x, b.x),
          std::min(a.max_y(), b.max_y()) - std::max(a.y, b.y)};
}

bool touching(const Rect& a, const Rect& b) {
  return overlap(a, b).width >= 0 && overlap(a, b).height >= 0;
}

TEST(FairSearch, EveryObjectCanBeHitAloneFitsItsSlotAndLeavesTheScreenWhole) {
  for (int number = 1; number <= 10; ++number) {
    Play p(number);
    const LevelScene& level = *p.level;
    p.skip_intro();
    for (int i = 1; i <= 10; ++i) {
      SCOPED_TRACE(level.Real_Object[i]->file());
      const Rect box = level.Real_Object[i]->bounding_box();
      const platform::Size in_reach = overlap(box, {0, 135, 1024, 633});
      EXPECT_GE(std::min(in_reach.width, in_reach.height), 24);
      for (int j = 1; j < i; ++j)
        EXPECT_FALSE(touching(box, level.Real_Object[j]->bounding_box())) << "object " << j;
      EXPECT_LE(level.Panel_Object[i]->bounding_box().width, 88);
      EXPECT_LE(level.Panel_Object[i]->bounding_box().height, 90);
    }
    for (int i = 1; i <= 10; ++i) {
      p.find(i);
      p.wait(2.5);
      EXPECT_FALSE(touching(level.Real_Object[i]->bounding_box(), kScreen))
          << level.Real_Object[i]->file();
      EXPECT_FALSE(touching(level.Panel_Object[i]->bounding_box(), kScreen))
          << level.Real_Object[i]->file();
    }
    // The one can come to lie on the other, and a rim of resume would restart a finished level.
    EXPECT_EQ(level.Resume_Button->content_size(), level.Next_Level_Button->content_size());
  }
}

}  // namespace
}  // namespace gloamfest::testing
