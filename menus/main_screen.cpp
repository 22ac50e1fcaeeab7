/*
 * Builds the opening screen and turns a tap into a sound toggle or a move to the level select.
 * build() places the pictures and starts looping actions that then run unattended. A touch is
 * tested against the two buttons as it begins, using pointers that build() fills, so build() must
 * come first. A tap on play leads to open_level_select(), which passes a finished scene to the
 * director.
 */
#include "menus/main_screen.h"

#include "app/sound.h"
#include "menus/level_screen.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {
// Files are numbered from 1, so a count of 12 at 0.2 seconds gives a loop of 2.4 seconds.
ActionPtr loop_frames(const char* file_format, int count, double seconds_per_frame) {
  std::vector<std::string> files;
  for (int i = 1; i <= count; ++i) files.push_back(platform::format(file_format, i));
  return repeat_forever(frame_animation(files, seconds_per_frame));
}
}  // namespace

std::unique_ptr<MainScreen> MainScreen::create() { return create_layer<MainScreen>(); }

std::unique_ptr<Scene> MainScreen::createScene() {
  return create_scene_with_layer<MainScreen>("MainScreen");
}

bool MainScreen::build() {
  if (!Screen::build()) return false;
  ads().show_banner(1);
  listen_to_touches();

  Bg_Picture = add_picture("mainscreen_bg.png", kScreenCentre);
  play_btn = add_picture("mainscreen_play_btn.png", {520, 256});
  title_picture = add_picture("gloamfest.png", {301, 557});
  title_particles = add_scaled(Particles::create("mainscreen_text_1.plist"), {301, 557});
  scene_picture = add_picture("scene.png", {588, 433});
  scene_particles = add_scaled(Particles::create("mainscreen_text_3.plist"), {588, 433});

  pumpkin_1 = add_picture("pumpkin_1.png", {526, 131});
  // The first pass ends at the raised target; later passes start there, have no distance left and
  // just hop in place.
  pumpkin_1->run_action(repeat_forever(jump_to(2.0, at({526, 141}), 10, 1)));
  pumpkin_2 = add_picture("pumpkin_2.png", {52, 52});
  pumpkin_2->run_action(repeat_forever(jump_to(3.0, at({52, 62}), 10, 1)));

  sound_btn = add_picture(sound_picture(), {965, 47});

  ghost_picture = add_picture("gost_1.png", {185, 227});
  ghost_picture->run_action(loop_frames("gost_%d.png", 12, 0.2));

  bird_picture = add_picture("mainacreen_bird_1.png", {960, 719}, 10);
  // Moves of zero seconds put the bird at its next starting point at once. One round takes 14
  // seconds and ends at x 1100, so later rounds start further right than the first.
  bird_picture->run_action(
      repeat_forever(sequence(delay(2.0), move_to(6.0, at({-20, 104})), move_to(0, at({1123, 566})),
                              move_to(6.0, at({507, -11})), move_to(0, at({1100, 719})))));
  bird_picture->run_action(loop_frames("mainacreen_bird_%d.png", 8, 0.1));
  return true;
}

void MainScreen::Button_Pulse(Node* node) { pulse_to_mean_scale(node, 0.95, 0.2); }

void MainScreen::open_level_select() {
  log("ply_btn");
  Button_Pulse(play_btn);
  // Built before anything is replaced, so a failure leaves this screen running.
  auto next = level_screen::createScene();
  if (!next) {
    log("error: the level-select screen could not be built; staying on the main screen");
    return;
  }
  director().replace_scene(std::move(next), TransitionKind::kFade, 2.0);
  play_effect_alone(kMenuTapSound);
}

bool MainScreen::on_touch_began(const Touch& touch) {
  if (is_hit(sound_btn, touch)) {
    Button_Pulse(sound_btn);
    toggle_sound();
    sound_btn->set_picture(sound_picture());
  }
  if (is_hit(play_btn, touch)) open_level_select();
  return true;
}

void MainScreen::on_touch_ended(const Touch& touch) { log_touch_point(touch); }

}  // namespace gloamfest
