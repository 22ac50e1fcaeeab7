#pragma once
// The ten level classes: each is the shared level scene with its own content
// row and rules, and its own factories.

#include <memory>
#include <string>

#include "level/level_scene.h"

namespace gloamfest {

template <class Self, int N>
class Level_Of : public Level_Scene {
 public:
  Level_Of() : Level_Scene(level_content(N), level_rules(N)) {}
  static std::unique_ptr<Self> create() { return platform::create_layer<Self>(); }
  static std::unique_ptr<platform::Scene> createScene() {
    return platform::create_scene_with_layer<Self>("Level_" + std::to_string(N));
  }
};

class Level_1 final : public Level_Of<Level_1, 1> {};
class Level_2 final : public Level_Of<Level_2, 2> {};
class Level_3 final : public Level_Of<Level_3, 3> {};
class Level_4 final : public Level_Of<Level_4, 4> {};
class Level_5 final : public Level_Of<Level_5, 5> {};
class Level_6 final : public Level_Of<Level_6, 6> {};
class Level_7 final : public Level_Of<Level_7, 7> {};
class Level_8 final : public Level_Of<Level_8, 8> {};
class Level_9 final : public Level_Of<Level_9, 9> {};
class Level_10 final : public Level_Of<Level_10, 10> {};

}  // namespace gloamfest
