#pragma once
// One level in a launched game, with the things a player does in it.

#include <algorithm>

#include "tests/game/game_fixture.h"
#include "tests/game/level_expectations.h"

namespace gloamfest::testing {

class Play : public Game {
 public:
  // In the level's first frame.
  explicit Play(int number, platform::Size size = {1024, 768}) : Game(size) {
    launch();
    level = &open_level(number);
    take_transcript();
  }

  platform::Vec2 at(float x, float y) const { return {x * level->Scale_X, y * level->Scale_Y}; }
  void wait(double seconds) { dev().wait(seconds); }
  // Until 2 s after the build: the strip is in place and the clock reads 00:59.
  void skip_intro() { dev().frames(119); }

  // Near the top of the object's box, since the lowest objects reach under the strip's guard.
  platform::Vec2 point_on(int object) const {
    const platform::Rect box = level->Real_Object[object]->bounding_box();
    return {box.x + box.width / 2, box.max_y() - 2};
  }
  void find(int object) { tap(point_on(object)); }
  void find_all() {
    for (int object = 1; object <= 10; ++object) find(object);
  }
  // No level has an object at the very top.
  void miss(int times = 1) {
    while (times-- > 0) tap(at(512, 760));
  }

  // What the game has logged and asked of the platform since the last call.
  Lines take_transcript() {
    return since(dev().transcript(), std::exchange(seen_, dev().transcript().size()));
  }

  LevelScene* level;

 private:
  std::size_t seen_ = 0;
};

inline const std::string kClick = "» effect play \"Button.mp3\"";

MATCHER_P(IsNear, point,
          "is near (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - point.x) < 0.01f && std::abs(arg.y - point.y) < 0.01f;
}

}  // namespace gloamfest::testing
