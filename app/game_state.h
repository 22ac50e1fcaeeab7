#pragma once
// Game-wide state: plain integers that the screens and the ten levels read and
// write by name, and the settings keys part of it is stored under.

namespace gloamfest {

extern int MUSIC;         // 1 sound on, 0 muted
extern int Get_Level_No;  // the level reached; 0 and 1 both leave only level 1 open
extern int counter;       // objects found so far in the running level

extern int Level_1_HINTS, Level_2_HINTS, Level_3_HINTS, Level_4_HINTS, Level_5_HINTS, Level_6_HINTS,
    Level_7_HINTS, Level_8_HINTS, Level_9_HINTS, Level_10_HINTS;
extern int Is_Level_1_Score, Is_Level_2_Score, Is_Level_3_Score, Is_Level_4_Score, Is_Level_5_Score,
    Is_Level_6_Score, Is_Level_7_Score, Is_Level_8_Score, Is_Level_9_Score, Is_Level_10_Score;

inline constexpr int LEVEL_COUNT = 10;
inline constexpr int INITIAL_HINTS = 2;

// Settings keys.
inline constexpr const char* KEY_RUN_MORE_THAN_ONCE = "isRunMoreThanOnce";
inline constexpr const char* KEY_LEVEL_NO = "GET_LEVEL_NO";
// "Level_K_Get_Hint" for K from 1 to 10.
const char* hint_key(int level);

// The hint counter and running score of level K (1 to 10); null outside.
int* level_hints(int level);
int* level_score(int level);

// Every global back to its value at load, as in a new process.
void reset_game_state();

// Reads the stored hint counts back, so hints spent stay spent across
// launches; a missing or impossible value gives the initial count.
void load_hint_counters();

}  // namespace gloamfest
