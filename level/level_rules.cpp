/*
 * Hands out the find rules of a level by its one-based number; levels 3 to 10 share one row.
 */
#include "level/level_rules.h"

#include <array>

#include "app/game_state.h"

namespace gloamfest {

namespace {

constexpr Object_Set kNone{};
constexpr Object_Set kPressAfter = objects({2, 3, 4, 6, 7, 9, 10});
constexpr Level_Rules kLaterLevels{4, kNone, kNone, kPressAfter};

const std::array<Level_Rules, LEVEL_COUNT> kRules{{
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

// Level 1 reads row 0; level 0 turns into a huge index, so at() throws std::out_of_range for it.
const Level_Rules& level_rules(int level) { return kRules.at(static_cast<std::size_t>(level - 1)); }

}  // namespace gloamfest
