/*
 * Keeps one rule row per level, of which only levels 1 and 2 have their own and the other eight
 * share kLaterLevels.
 */
#include "level/content/level_rules.h"

#include <array>

#include "app/game_state.h"

namespace gloamfest {

namespace {

constexpr ObjectSet kNone{};
// Object n is bit n, so this set is 4 + 8 + 16 + 64 + 128 + 512 + 1024 = 1756.
constexpr ObjectSet kPressAfter = objects({2, 3, 4, 6, 7, 9, 10});
constexpr LevelRules kLaterLevels{4, kNone, kNone, kPressAfter};

const std::array<LevelRules, kLevelCount> kRules{{
    {5, objects({1, 2, 3, 4, 5, 6}), objects({1, 2, 3, 4, 5, 6, 7, 8, 9}), kPressAfter},
    {4, kNone, kNone, objects({2, 3, 4, 6, 7})},
    kLaterLevels,
    kLaterLevels,
    kLaterLevels,
    kLaterLevels,
    kLaterLevels,
    kLaterLevels,
    kLaterLevels,
    kLaterLevels,
}};

}  // namespace

// A level outside the table throws std::out_of_range, including 0, which wraps to a huge index.
const LevelRules& level_rules(int level) { return kRules.at(static_cast<std::size_t>(level - 1)); }

}  // namespace gloamfest
