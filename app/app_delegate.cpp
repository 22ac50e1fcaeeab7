/*
 * Brings the game up and holds it still while it is out of sight. Launch opens a view if the
 * director has none, starts the main screen and its looping music, and then takes the level number
 * from the settings. The two later calls stop and restart animation and music together.
 */
#include "app/app_delegate.h"

#include "app/game_state.h"
#include "menus/main_screen.h"
#include "platform/engine.h"

namespace gloamfest {

void AppDelegate::initContextAttributes() {
  platform::RenderView::setContextAttributes({8, 8, 8, 8, 24, 8});
}

bool AppDelegate::didFinishLaunching() {
  platform::Director& director = platform::director();
  if (!director.renderView()) director.setRenderView(platform::RenderView::create("My Game"));
  director.setDisplayStats(false);

  auto scene = MainScreen::createScene();
  platform::audio().playBackgroundMusic("BGM.mp3", true);
  if (scene)
    director.runWithScene(std::move(scene));
  else
    platform::log("error: the main screen could not be built");

  platform::SettingsStore& store = platform::settings();
  // Until the marker is set, the present level number is written first, so the read below finds a
  // stored value on a first launch too.
  if (!store.getBool(KEY_RUN_MORE_THAN_ONCE)) {
    store.setBool(KEY_RUN_MORE_THAN_ONCE, true);
    store.setInt(KEY_LEVEL_NO, Get_Level_No);
  }
  Get_Level_No = store.getInt(KEY_LEVEL_NO);
  load_hint_counters();
  platform::log("GET_LEVEL_NO===%d", Get_Level_No);
  return true;
}

void AppDelegate::didEnterBackground() {
  platform::director().stopAnimation();
  platform::audio().pauseBackgroundMusic();
}

void AppDelegate::willEnterForeground() {
  platform::director().startAnimation();
  platform::audio().resumeBackgroundMusic();
}

}  // namespace gloamfest
