#pragma once
// What one level differs in from another: one row per level.

#include <array>
#include <memory>

#include "platform/node.h"

namespace gloamfest {

struct Design_Point {
  float x;
  float y;
};

// One strip picture that gets a scale of its own; object 0 means none.
struct Strip_Exception {
  int object;
  float factor;
};

struct Level_Content {
  int Level;
  const char* Bg_File;
  const char* Decoration_File;
  Design_Point Decoration_Pos;
  const char* Particle_File;
  Design_Point Particle_Pos;
  const char* Object_File_Format;           // one "%d" for the object number
  std::array<Design_Point, 11> Object_Pos;  // entry 0 unused
  double Strip_Scale;
  Strip_Exception Strip_Scale_Exception;
  std::unique_ptr<platform::Scene> (*Next_Scene)();
  int Completion_Value;  // stored under "GET_LEVEL_NO" at the tenth find
  int* Score_Global;
  int* Hints_Global;
};

// Row N for level N (1 to 10).
const Level_Content& level_content(int level);

}  // namespace gloamfest
