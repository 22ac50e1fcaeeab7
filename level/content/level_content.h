#pragma once
// What one level differs in from another: one row per level.

#include <array>

#include "app/screen.h"

namespace gloamfest {

// One strip picture that gets a scale of its own; object 0 means none.
struct StripException {
  int object;
  float factor;
};

struct Level_Content {
  int level;
  const char* Bg_File;
  const char* Decoration_File;
  DesignPoint Decoration_Pos;
  const char* Particle_File;
  DesignPoint Particle_Pos;
  const char* Object_File_Format;          // one "%d" for the object number
  std::array<DesignPoint, 11> Object_Pos;  // entry 0 unused
  double Strip_Scale;
  StripException Strip_Scale_Exception;
  platform::SceneFactory Next_Scene;
  int Completion_Value;  // stored under "GET_LEVEL_NO" at the tenth find
  int* Score_Global;
  int* Hints_Global;
};

// Row N for level N (1 to 10).
const Level_Content& level_content(int level);
// `createScene` of the class of level N.
platform::SceneFactory level_factory(int level);

}  // namespace gloamfest
