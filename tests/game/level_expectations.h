/*
 * Holds one constant row per level, in level order, so the row for level n is at index n - 1.
 * Positions and scales are plain design values, to be multiplied by the screen factors before they
 * are compared on another screen size. Score and hints are kept as addresses of the game's own
 * globals, so reading through them gives the value at that moment rather than a copy taken at
 * start-up. The tables are inline constants, shared by each source that includes them.
 */
#pragma once
// What each of the ten levels is meant to hold, written down by hand from the
// level designs rather than read from the game's own table, so a slip in
// either one shows up as a difference.

#include <array>

#include "app/game_state.h"

namespace gloamfest::testing {

// A point on the 1024 by 768 design canvas, where {512, 384} is the centre. Values may lie outside
// it: most particle rows use y 850, beyond the 768 edge.
struct DesignXy {
  float x;
  float y;
};

// The rows fill these fields by position, so a field added or moved here needs the same change in
// all ten rows.
struct ExpectedLevel {
  int level;
  const char* bg;
  const char* decoration;
  DesignXy decoration_at;
  const char* particles;
  DesignXy particles_at;
  // Object n is at index n - 1: level 1's object 3 is objects[2], {865, 192}.
  std::array<DesignXy, 10> objects;  // objects 1 to 10
  double strip_scale;
  // Counts from 1 like the objects; levels 3 and 6 name object 2.
  int odd_strip_object;  // 0: every strip picture takes strip_scale
  // Means something only when odd_strip_object is not 0; the other rows fill it with 0, which is
  // no usable scale.
  float odd_strip_factor;
  const char* next_scene;
  // One more than the level, but held at 10 for the last: level 9 and level 10 both give 10.
  int completion_value;
  // Points at a game global and owns nothing.
  int* score;
  int* hints;
};

// Design x of the five strip slots, slots 1 to 5.
inline constexpr std::array<float, 5> kSlotX{334, 428, 528, 622, 719};

// clang-format off
inline constexpr std::array<ExpectedLevel, 10> kExpectedLevels{{
    {1, "bg_level_1.png", "Phase_1_Decoration.png", {512, 384}, "phase1_particle.plist", {512, 850},
     {{{29, 240}, {72, 594}, {865, 192}, {425, 214}, {304, 623}, {307, 361}, {733, 383}, {987, 211}, {990, 596}, {162, 514}}},
     1, 0, 0, "Level_2", 2, &Is_Level_1_Score, &Level_1_HINTS},
    {2, "bg_level_2.png", "Phase_2_Decoration.png", {512, 384}, "phase_7_plist.plist", {512, 850},
     {{{401, 402}, {557, 261}, {264, 270}, {881, 436}, {84, 500}, {667, 155}, {221, 216}, {967, 151}, {710, 411}, {818, 212}}},
     1, 0, 0, "Level_3", 3, &Is_Level_2_Score, &Level_2_HINTS},
    {3, "bg_level_3.png", "Phase_3_Decoration.png", {512, 384}, "phase_1_plist.plist", {512, 850},
     {{{600, 240}, {82, 576}, {960, 566}, {693, 600}, {904, 282}, {500, 280}, {576, 291}, {754, 387}, {435, 309}, {107, 140}}},
     1, 2, 0.5f, "Level_4", 4, &Is_Level_3_Score, &Level_3_HINTS},
    {4, "bg_level_4.png", "Phase_4_Decoration.png", {512, 384}, "phase1_particle.plist", {512, 850},
     {{{504, 175}, {411, 445}, {1000, 142}, {708, 610}, {27, 270}, {775, 223}, {423, 190}, {329, 211}, {890, 367}, {179, 190}}},
     0.8, 0, 0, "Level_5", 5, &Is_Level_4_Score, &Level_4_HINTS},
    {5, "bg_level_5.png", "Phase_5_Decoration.png", {512, 384}, "phase1_particle.plist", {512, 850},
     {{{367, 261}, {40, 246}, {789, 483}, {300, 336}, {985, 395}, {968, 608}, {149, 540}, {249, 286}, {758, 284}, {49, 153}}},
     0.8, 0, 0, "Level_6", 6, &Is_Level_5_Score, &Level_5_HINTS},
    {6, "bg_level_6.png", "Phase_6_Decoration.png", {512, 384}, "phase_1_plist.plist", {512, 850},
     {{{317, 226}, {564, 637}, {578, 285}, {175, 404}, {994, 529}, {713, 505}, {981, 148}, {348, 390}, {483, 264}, {130, 180}}},
     1, 2, 0.5f, "Level_7", 7, &Is_Level_6_Score, &Level_6_HINTS},
    {7, "bg_level_7.png", "Phase_7_Decoration.png", {512, 384}, "phase_11_bg_2.plist", {512, 850},
     {{{187, 509}, {32, 597}, {183, 360}, {371, 637}, {712, 525}, {226, 192}, {38, 326}, {176, 578}, {962, 550}, {420, 191}}},
     1, 0, 0, "Level_8", 8, &Is_Level_7_Score, &Level_7_HINTS},
    {8, "bg_level_8.png", "Phase_8_Decoration.png", {512, 400}, "phase10_particle.plist", {512, 450},
     {{{677, 239}, {982, 592}, {208, 187}, {8, 588}, {1011, 454}, {47, 530}, {763, 510}, {917, 224}, {723, 333}, {828, 191}}},
     1, 0, 0, "Level_9", 9, &Is_Level_8_Score, &Level_8_HINTS},
    {9, "bg_level_9.png", "Phase_9_Decoration.png", {512, 384}, "phase1_particle.plist", {512, 850},
     {{{865, 321}, {991, 545}, {744, 319}, {261, 336}, {704, 238}, {987, 587}, {41, 467}, {951, 154}, {561, 216}, {386, 267}}},
     1, 0, 0, "Level_10", 10, &Is_Level_9_Score, &Level_9_HINTS},
    {10, "bg_level_10.png", "Phase_10_Decoration.png", {512, 384}, "phase10_particle.plist", {512, 850},
     {{{797, 480}, {1007, 575}, {581, 631}, {264, 234}, {824, 264}, {601, 499}, {172, 457}, {618, 247}, {949, 129}, {334, 607}}},
     1, 0, 0, "MainScreen", 10, &Is_Level_10_Score, &Level_10_HINTS},
}};
// clang-format on

}  // namespace gloamfest::testing
