#pragma once
// Game-wide state: plain integers that the screens and the ten levels read and
// write by name, and the settings keys part of it is stored under.

namespace gloamfest {

extern int MUSIC;         // 1 sound on, 0 muted
extern int Get_Level_No;  // the level reached; 0 and 1 both leave only level 1 open
extern int counter;       // objects found so far in the running level

// Hints left. They are stored as they are spent but never read back: every launch refills them.
extern int Level_1_HINTS, Level_2_HINTS, Level_3_HINTS, Level_4_HINTS, Level_5_HINTS, Level_6_HINTS,
    Level_7_HINTS, Level_8_HINTS, Level_9_HINTS, Level_10_HINTS;
extern int Is_Level_1_Score, Is_Level_2_Score, Is_Level_3_Score, Is_Level_4_Score, Is_Level_5_Score,
    Is_Level_6_Score, Is_Level_7_Score, Is_Level_8_Score, Is_Level_9_Score, Is_Level_10_Score;

inline constexpr int kLevelCount = 10;

inline constexpr const char* kFirstLaunchKey = "isRunMoreThanOnce";
inline constexpr const char* kLevelReachedKey = "GET_LEVEL_NO";
inline constexpr const char* kHintKeyFormat = "Level_%d_Get_Hint";

// Sets `Get_Level_No` from the settings store and logs it.
void load_level_reached();

}  // namespace gloamfest
