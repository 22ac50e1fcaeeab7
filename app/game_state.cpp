/*
 * Holds the values that a fresh process starts with: sound on, level 0, two hints a level and no
 * scores. Only the level is replaced from the settings here.
 */
#include "app/game_state.h"

#include "platform/engine.h"

namespace gloamfest {

namespace {
constexpr int kInitialHints = 2;
}

int MUSIC = 1;
int Get_Level_No = 0;
int counter = 0;

int Level_1_HINTS = kInitialHints, Level_2_HINTS = kInitialHints, Level_3_HINTS = kInitialHints,
    Level_4_HINTS = kInitialHints, Level_5_HINTS = kInitialHints, Level_6_HINTS = kInitialHints,
    Level_7_HINTS = kInitialHints, Level_8_HINTS = kInitialHints, Level_9_HINTS = kInitialHints,
    Level_10_HINTS = kInitialHints;
int Is_Level_1_Score = 0, Is_Level_2_Score = 0, Is_Level_3_Score = 0, Is_Level_4_Score = 0,
    Is_Level_5_Score = 0, Is_Level_6_Score = 0, Is_Level_7_Score = 0, Is_Level_8_Score = 0,
    Is_Level_9_Score = 0, Is_Level_10_Score = 0;

// Overwrites the level in memory, so launch must seed a missing key before calling this.
void load_level_reached() {
  Get_Level_No = platform::settings().get_int(kLevelReachedKey);
  platform::log("GET_LEVEL_NO===%d", Get_Level_No);
}

}  // namespace gloamfest
