#pragma once
// The ten level classes: each is the shared level scene with its own content
// row and rules, and its own factories.

#include <memory>
#include <string>

#include "level/level_scene.h"

namespace gloamfest {

template <class Self, int N>
class LevelOf : public LevelScene {
 public:
  LevelOf() : LevelScene(N) {}
  static std::unique_ptr<Self> create() { return platform::create_layer<Self>(); }
  static std::unique_ptr<platform::Scene> createScene() {
    return platform::create_scene_with_layer<Self>("Level_" + std::to_string(N));
  }
};

class Level_1 final : public LevelOf<Level_1, 1> {};
class Level_2 final : public LevelOf<Level_2, 2> {};
class Level_3 final : public LevelOf<Level_3, 3> {};
class Level_4 final : public LevelOf<Level_4, 4> {};
class Level_5 final : public LevelOf<Level_5, 5> {};
class Level_6 final : public LevelOf<Level_6, 6> {};
class Level_7 final : public LevelOf<Level_7, 7> {};
class Level_8 final : public LevelOf<Level_8, 8> {};
class Level_9 final : public LevelOf<Level_9, 9> {};
class Level_10 final : public LevelOf<Level_10, 10> {};

}  // namespace gloamfest
