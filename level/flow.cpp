// A level's course: its start, the clock, its ends, and the buttons that interrupt it.

#include "app/game_state.h"
#include "app/sound.h"
#include "level/level_scene.h"
#include "menus/level_screen.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {

constexpr double CLOCK_INTERVAL = 1.0;
constexpr const char* kClockTimer = "Show_time";

ActionPtr Clock_Pulse() {
  return repeat_forever(sequence(scale_to(1.1, 1.1f), delay(0.01), scale_to(1.2, 1.2f)));
}

}  // namespace

void LevelScene::touch_screen(float /*elapsed*/) {
  // After a pause in the first second it is the resume that starts the level.
  if (!Panel_Bg->is_visible()) start_play();
}

// Leaves Time_Left alone, so a resumed level goes on from the second where it stopped. The timer's
// name is what lets stop_play cancel it.
void LevelScene::start_play() {
  is_Touch_Lock = false;
  start_timer([this](float dt) { Show_time(dt); }, CLOCK_INTERVAL, kClockTimer);
}

void LevelScene::stop_play() {
  is_Touch_Lock = true;
  cancel_timer(kClockTimer);
}

// Counts down before showing, so the first tick shows one second less than the limit. The tick
// that reaches zero also ends the level, and its "00:00" is replaced at once.
void LevelScene::Show_time(float /*elapsed*/) {
  if (Time_Left > 0) Time_Display->set_text(platform::format("00:%02d", --Time_Left));
  if (Time_Left != 0) return;
  show_panel(Game_Panel::kTimeOut);
  Time_Display->set_text("01:00");  // the minute that has been used up
  Time_Display->run_action(Clock_Pulse());
  score() = 0;
}

void LevelScene::level_Complete(float /*elapsed*/) {
  ads().show_full_screen();
  show_panel(Game_Panel::kCompletion);
}

// The target is built before anything is reset, so a failure leaves the score, the counter and the
// running level as they were.
void LevelScene::leave_for(SceneFactory create_target) {
  auto target = create_target();
  if (!target) {
    log("error: the next screen could not be built; staying in level %d", content_.level);
    return;
  }
  score() = 0;
  counter = 0;
  director().replace_scene(std::move(target));
}

// Both scales are taken from Scale_X and Scale_Y, not from the button's current size, so repeated
// presses do not make it grow step by step.
void LevelScene::Button_Pulse(Node* button) {
  constexpr double kGrowth = 1.1, kSeconds = 0.2;
  button->run_action(sequence(delay(0),
                              scale_to(kSeconds, static_cast<float>(kGrowth * Scale_X),
                                       static_cast<float>(kGrowth * Scale_Y)),
                              scale_to(kSeconds, Scale_X, Scale_Y)));
}

void LevelScene::press(Node* button) {
  Button_Pulse(button);
  play_effect(kClickSound);
}

void LevelScene::pause_button_Click() {
  press(pause_button);
  show_panel(Game_Panel::kPause);
}

void LevelScene::level_button_Click() {
  press(level_button);
  leave_for(&level_screen::createScene);
}

void LevelScene::sound_button_Click() {
  press(sound_button);
  // Must come before sound_picture(), so that the button shows the new state. The click in press()
  // is requested while the old setting still holds.
  toggle_sound();
  sound_button->set_normal_picture(sound_picture());
  log("MUSIC %d", MUSIC);
}

}  // namespace gloamfest
