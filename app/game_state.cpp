#include "app/game_state.h"

#include <array>

#include "platform/engine.h"

namespace gloamfest {

int MUSIC = 1;
int Get_Level_No = 0;
int counter = 0;

int Level_1_HINTS = INITIAL_HINTS, Level_2_HINTS = INITIAL_HINTS, Level_3_HINTS = INITIAL_HINTS,
    Level_4_HINTS = INITIAL_HINTS, Level_5_HINTS = INITIAL_HINTS, Level_6_HINTS = INITIAL_HINTS,
    Level_7_HINTS = INITIAL_HINTS, Level_8_HINTS = INITIAL_HINTS, Level_9_HINTS = INITIAL_HINTS,
    Level_10_HINTS = INITIAL_HINTS;
int Is_Level_1_Score = 0, Is_Level_2_Score = 0, Is_Level_3_Score = 0, Is_Level_4_Score = 0,
    Is_Level_5_Score = 0, Is_Level_6_Score = 0, Is_Level_7_Score = 0, Is_Level_8_Score = 0,
    Is_Level_9_Score = 0, Is_Level_10_Score = 0;

namespace {
// Entry 0 unused, so that index K is level K.
const std::array<int*, LEVEL_COUNT + 1> kHints{
    nullptr,        &Level_1_HINTS, &Level_2_HINTS, &Level_3_HINTS, &Level_4_HINTS, &Level_5_HINTS,
    &Level_6_HINTS, &Level_7_HINTS, &Level_8_HINTS, &Level_9_HINTS, &Level_10_HINTS};
const std::array<int*, LEVEL_COUNT + 1> kScores{
    nullptr,           &Is_Level_1_Score, &Is_Level_2_Score, &Is_Level_3_Score,
    &Is_Level_4_Score, &Is_Level_5_Score, &Is_Level_6_Score, &Is_Level_7_Score,
    &Is_Level_8_Score, &Is_Level_9_Score, &Is_Level_10_Score};
const std::array<const char*, LEVEL_COUNT + 1> kHintKeys{nullptr,
                                                         "Level_1_Get_Hint",
                                                         "Level_2_Get_Hint",
                                                         "Level_3_Get_Hint",
                                                         "Level_4_Get_Hint",
                                                         "Level_5_Get_Hint",
                                                         "Level_6_Get_Hint",
                                                         "Level_7_Get_Hint",
                                                         "Level_8_Get_Hint",
                                                         "Level_9_Get_Hint",
                                                         "Level_10_Get_Hint"};

bool is_level(int level) { return level >= 1 && level <= LEVEL_COUNT; }
}  // namespace

const char* hint_key(int level) { return is_level(level) ? kHintKeys[level] : nullptr; }
int* level_hints(int level) { return is_level(level) ? kHints[level] : nullptr; }
int* level_score(int level) { return is_level(level) ? kScores[level] : nullptr; }

void reset_game_state() {
  MUSIC = 1;
  Get_Level_No = 0;
  counter = 0;
  for (int k = 1; k <= LEVEL_COUNT; ++k) {
    *kHints[k] = INITIAL_HINTS;
    *kScores[k] = 0;
  }
}

void load_hint_counters() {
  for (int k = 1; k <= LEVEL_COUNT; ++k) {
    const int stored = platform::settings().getInt(kHintKeys[k], -1);
    *kHints[k] = stored >= 0 && stored <= INITIAL_HINTS ? stored : INITIAL_HINTS;
  }
}

}  // namespace gloamfest
