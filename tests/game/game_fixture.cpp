/*
 * Puts the game-wide integers back to the values captured at load, starts the native entry on a
 * new test device, and places level scenes straight into its director. One list of globals serves
 * both capture and restore, so snapshots match by position. Launch drops the old device before it
 * resets the integers, and must come before a level is opened. A flag lets one layer allocation
 * fail on demand.
 */
#include "tests/game/game_fixture.h"

#include <new>
#include <utility>

#include "app/native_entry.h"
#include "tests/game/level_expectations.h"

namespace {
bool next_layer_fails = false;
}

// The engine allocates layers with this form, and nothing else of their size.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // The exchange clears the flag as it reads it, and runs after the size test, so smaller requests
  // leave it armed.
  if (size >= sizeof(platform::Layer) && std::exchange(next_layer_fails, false)) return nullptr;
  return ::operator new(size);
}

namespace gloamfest::testing {

namespace {

std::vector<int*> globals() {
  std::vector<int*> all{&MUSIC, &Get_Level_No, &counter};
  for (const ExpectedLevel& level : kExpectedLevels)
    all.insert(all.end(), {level.hints, level.score});
  return all;
}

// Taken before any test runs, so a launch starts from the game's own initial values.
const std::vector<int> kStateAtLoad = game_state();

}  // namespace

std::vector<int> game_state() {
  std::vector<int> values;
  for (const int* global : globals()) values.push_back(*global);
  return values;
}

void fail_next_layer() { next_layer_fails = true; }

TestDevice& Game::launch(std::string_view platform_render_view) {
  dev_.reset();
  auto value = kStateAtLoad.begin();
  for (int* global : globals()) *global = *value++;
  dev_ = std::make_unique<TestDevice>(device::DeviceOptions{.size = size_},
                                      std::vector<std::filesystem::path>{GLOAMFEST_ASSETS_DIR},
                                      settings_file());
  dev_->start([] { gloamfest_native_init(nullptr, nullptr); }, platform_render_view);
  return *dev_;
}

LevelScene& Game::open_level(int level) {
  dev_->director().replace_scene(level_factory(level)());
  dev_->frames(1);
  return dynamic_cast<LevelScene&>(*dev_->scene()->children().front());
}

}  // namespace gloamfest::testing
