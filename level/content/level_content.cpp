/*
 * Holds the content table of the ten levels and the factories of their scenes, both looked up by a
 * level number that starts at 1. Each row leads to the next through Next_Scene, with level 10
 * going to MainScreen instead. The completion value is the number of the next level, except in the
 * last row, which stays at 10. The score and hint entries point to globals, so a const row still
 * gives write access to shared game state. A new level needs an entry in both arrays and a larger
 * kLevelCount; a row left out would be filled with zeros and null pointers without a compile
 * error.
 */
#include "level/content/level_content.h"

#include "app/game_state.h"
#include "level/levels.h"
#include "menus/main_screen.h"

namespace gloamfest {

namespace {

// clang-format off
const std::array<Level_Content, kLevelCount> kLevels{{
    {1, "bg_level_1.png", "Phase_1_Decoration.png", {512, 384}, "phase1_particle.plist", {512, 850}, "Real_Object_lvl_1_%d.png",
     {{{0, 0}, {29, 240}, {72, 594}, {865, 192}, {425, 214}, {304, 623}, {307, 361}, {733, 383}, {987, 211}, {990, 596}, {162, 514}}},
     1, {0, 1.0f}, &Level_2::createScene, 2, &Is_Level_1_Score, &Level_1_HINTS},
    {2, "bg_level_2.png", "Phase_2_Decoration.png", {512, 384}, "phase_7_plist.plist", {512, 850}, "Real_Object_lvl_2_%d.png",
     {{{0, 0}, {401, 402}, {557, 261}, {264, 270}, {881, 436}, {84, 500}, {667, 155}, {221, 216}, {967, 151}, {710, 411}, {818, 212}}},
     1, {0, 1.0f}, &Level_3::createScene, 3, &Is_Level_2_Score, &Level_2_HINTS},
    {3, "bg_level_3.png", "Phase_3_Decoration.png", {512, 384}, "phase_1_plist.plist", {512, 850}, "Real_Object_lvl_3_%d.png",
     {{{0, 0}, {600, 240}, {82, 576}, {960, 566}, {693, 600}, {904, 282}, {500, 280}, {576, 291}, {754, 387}, {435, 309}, {107, 140}}},
     1, {2, 0.5f}, &Level_4::createScene, 4, &Is_Level_3_Score, &Level_3_HINTS},
    {4, "bg_level_4.png", "Phase_4_Decoration.png", {512, 384}, "phase1_particle.plist", {512, 850}, "Real_Object_lvl_4_%d.png",
     {{{0, 0}, {504, 175}, {411, 445}, {1000, 142}, {708, 610}, {27, 270}, {775, 223}, {423, 190}, {329, 211}, {890, 367}, {179, 190}}},
     0.8, {0, 1.0f}, &Level_5::createScene, 5, &Is_Level_4_Score, &Level_4_HINTS},
    {5, "bg_level_5.png", "Phase_5_Decoration.png", {512, 384}, "phase1_particle.plist", {512, 850}, "Real_Object_lvl_5_%d.png",
     {{{0, 0}, {367, 261}, {40, 246}, {789, 483}, {300, 336}, {985, 395}, {968, 608}, {149, 540}, {249, 286}, {758, 284}, {49, 153}}},
     0.8, {0, 1.0f}, &Level_6::createScene, 6, &Is_Level_5_Score, &Level_5_HINTS},
    {6, "bg_level_6.png", "Phase_6_Decoration.png", {512, 384}, "phase_1_plist.plist", {512, 850}, "Real_Object_lvl_6_%d.png",
     {{{0, 0}, {317, 226}, {564, 637}, {578, 285}, {175, 404}, {994, 529}, {713, 505}, {981, 148}, {348, 390}, {483, 264}, {130, 180}}},
     1, {2, 0.5f}, &Level_7::createScene, 7, &Is_Level_6_Score, &Level_6_HINTS},
    {7, "bg_level_7.png", "Phase_7_Decoration.png", {512, 384}, "phase_11_bg_2.plist", {512, 850}, "Real_Object_lvl_7_%d.png",
     {{{0, 0}, {187, 509}, {32, 597}, {183, 360}, {371, 637}, {712, 525}, {226, 192}, {38, 326}, {176, 578}, {962, 550}, {420, 191}}},
     1, {0, 1.0f}, &Level_8::createScene, 8, &Is_Level_7_Score, &Level_7_HINTS},
    {8, "bg_level_8.png", "Phase_8_Decoration.png", {512, 400}, "phase10_particle.plist", {512, 450}, "Real_Object_lvl_8_%d.png",
     {{{0, 0}, {677, 239}, {982, 592}, {208, 187}, {8, 588}, {1011, 454}, {47, 530}, {763, 510}, {917, 224}, {723, 333}, {828, 191}}},
     1, {0, 1.0f}, &Level_9::createScene, 9, &Is_Level_8_Score, &Level_8_HINTS},
    {9, "bg_level_9.png", "Phase_9_Decoration.png", {512, 384}, "phase1_particle.plist", {512, 850}, "Real_Object_lvl_9_%d.png",
     {{{0, 0}, {865, 321}, {991, 545}, {744, 319}, {261, 336}, {704, 238}, {987, 587}, {41, 467}, {951, 154}, {561, 216}, {386, 267}}},
     1, {0, 1.0f}, &Level_10::createScene, 10, &Is_Level_9_Score, &Level_9_HINTS},
    {10, "bg_level_10.png", "Phase_10_Decoration.png", {512, 384}, "phase10_particle.plist", {512, 850}, "Real_Object_lvl_10_%d.png",
     {{{0, 0}, {797, 480}, {1007, 575}, {581, 631}, {264, 234}, {824, 264}, {601, 499}, {172, 457}, {618, 247}, {949, 129}, {334, 607}}},
     1, {0, 1.0f}, &MainScreen::createScene, 10, &Is_Level_10_Score, &Level_10_HINTS},
}};
// clang-format on

constexpr std::array<platform::SceneFactory, kLevelCount> kFactories{
    &Level_1::createScene, &Level_2::createScene, &Level_3::createScene, &Level_4::createScene,
    &Level_5::createScene, &Level_6::createScene, &Level_7::createScene, &Level_8::createScene,
    &Level_9::createScene, &Level_10::createScene};

}  // namespace

// Level 1 is index 0. Level 0 gives -1, which the cast turns into a huge index, so at() throws
// std::out_of_range for it just as it does for level 11, whose index 10 is past the end. The
// reference points into a static table and stays valid for the whole run, so a scene may hold on
// to it.
const Level_Content& level_content(int level) {
  return kLevels.at(static_cast<std::size_t>(level - 1));
}

// Returns the factory without calling it, so no scene is built here. For levels 1 to 9,
// level_factory(level + 1) is the same function as Next_Scene in that level's row, and the two
// tables must be kept in step. The bounds are handled as in level_content.
platform::SceneFactory level_factory(int level) {
  return kFactories.at(static_cast<std::size_t>(level - 1));
}

}  // namespace gloamfest
