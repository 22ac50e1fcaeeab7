/*
 * Starts the game and ties its frame loop and music to being in the foreground. Launch opens a
 * view if needed, runs the main screen, and only then loads the level reached, so that screen is
 * built before the stored level is known. A screen that fails to build is logged, and launch still
 * succeeds.
 */
#include "app/game_application.h"

#include "app/game_state.h"
#include "menus/main_screen.h"
#include "platform/engine.h"

namespace gloamfest {

void GameApplication::on_context_attributes() {
  platform::display().set_context_attributes({8, 8, 8, 8, 24, 8});
}

bool GameApplication::on_launch() {
  platform::Director& director = platform::director();
  if (!director.has_render_view()) director.open_render_view("My Game");
  platform::display().set_display_stats(false);

  auto scene = MainScreen::createScene();
  platform::audio().play_music("BGM.mp3", true);
  if (scene)
    director.run_first_scene(std::move(scene));
  else
    platform::log("error: the main screen could not be built");

  platform::SettingsStore& store = platform::settings();
  if (!store.get_flag(kFirstLaunchKey)) {
    store.set_flag(kFirstLaunchKey, true);
    // A store that has lost only its marker still holds the player's progress.
    if (store.get_int(kLevelReachedKey, -1) < 0) store.set_int(kLevelReachedKey, Get_Level_No);
  }
  load_level_reached();
  return true;
}

void GameApplication::on_background() {
  platform::director().stop_frame_loop();
  platform::audio().pause_music();
}

void GameApplication::on_foreground() {
  platform::director().start_frame_loop();
  platform::audio().resume_music();
}

}  // namespace gloamfest
