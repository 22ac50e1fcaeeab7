#include "menus/main_screen.h"

#include "app/design_space.h"
#include "app/game_state.h"
#include "app/screen_support.h"
#include "menus/level_screen.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {
std::vector<std::string> frame_files(const char* format_string, int count) {
  std::vector<std::string> files;
  for (int i = 1; i <= count; ++i) files.push_back(platform::format(format_string, i));
  return files;
}
}  // namespace

std::unique_ptr<MainScreen> MainScreen::create() { return create_layer<MainScreen>(); }

std::unique_ptr<Scene> MainScreen::createScene() {
  return create_scene_with_layer<MainScreen>("MainScreen");
}

Vec2 MainScreen::at(float x, float y) const { return design_point(x, y, Scale_X, Scale_Y); }

template <class T>
T* MainScreen::place(std::unique_ptr<T> node, float x, float y, int depth) {
  return add_scaled(*this, std::move(node), Scale_X, Scale_Y, at(x, y), depth);
}

bool MainScreen::init() {
  if (!Layer::init()) return false;
  ads().showBanner(1);
  const Size visible = director().visibleSize();
  Scale_X = visible.width / DESIGN_WIDTH;
  Scale_Y = visible.height / DESIGN_HEIGHT;

  listen_to_touches(this);

  // The background is centred in screen points, not placed in design units.
  Bg_Picture = add_scaled(*this, Picture::create("mainscreen_bg.png"), Scale_X, Scale_Y,
                          {visible.width / 2, visible.height / 2}, 0);
  play_btn = place(Picture::create("mainscreen_play_btn.png"), 520, 256, 0);
  title_picture = place(Picture::create("gloamfest.png"), 301, 557, 0);
  title_particles = place(Particles::create("mainscreen_text_1.plist"), 301, 557, 0);
  scene_picture = place(Picture::create("scene.png"), 588, 433, 0);
  scene_particles = place(Particles::create("mainscreen_text_3.plist"), 588, 433, 0);

  pumpkin_1 = place(Picture::create("pumpkin_1.png"), 526, 131, 0);
  pumpkin_1->runAction(repeat_forever(jump_to(2.0, at(526, 141), 10, 1)));
  pumpkin_2 = place(Picture::create("pumpkin_2.png"), 52, 52, 0);
  pumpkin_2->runAction(repeat_forever(jump_to(3.0, at(52, 62), 10, 1)));

  // The toggle shows the sound's state as it is now, also after muting elsewhere.
  sound_btn = place(Picture::create(MUSIC == 0 ? "mute_btn.png" : "sound_btn.png"), 965, 47, 0);

  ghost_picture = place(Picture::create("gost_1.png"), 185, 227, 0);
  ghost_picture->runAction(repeat_forever(frame_animation(frame_files("gost_%d.png", 12), 0.2)));

  bird_picture = place(Picture::create("mainacreen_bird_1.png"), 960, 719, 10);
  bird_picture->runAction(
      repeat_forever(sequence(delay(2.0), move_to(6.0, at(-20, 104)), move_to(0, at(1123, 566)),
                              move_to(6.0, at(507, -11)), move_to(0, at(1100, 719)))));
  bird_picture->runAction(
      repeat_forever(frame_animation(frame_files("mainacreen_bird_%d.png", 8), 0.1)));
  return true;
}

void MainScreen::Button_Pulse(Node* node) { menu_button_pulse(node, Scale_X, Scale_Y, 0.95, 0.2); }

void MainScreen::toggle_sound() {
  Button_Pulse(sound_btn);
  if (MUSIC == 1) {
    audio().setBackgroundMusicVolume(0.0f);
    sound_btn->setPicture("mute_btn.png");
    MUSIC = 0;
  } else {
    audio().setBackgroundMusicVolume(1.0f);
    sound_btn->setPicture("sound_btn.png");
    MUSIC = 1;
  }
}

void MainScreen::open_level_select() {
  auto next = level_screen::createScene();
  if (!next) {
    log("error: the level-select screen could not be built; staying on the main screen");
    return;
  }
  log("ply_btn");
  Button_Pulse(play_btn);
  director().replaceScene(std::move(next), TransitionKind::Fade, 2.0);
  if (MUSIC == 1) {
    audio().stopAllEffects();
    audio().playEffect("Level_Finish1.mp3");
  }
}

bool MainScreen::onTouchBegan(Touch* touch, Event*) {
  const Vec2 p = touch->getLocation();
  if (sound_btn->boundingBox().contains(p)) toggle_sound();
  if (play_btn->boundingBox().contains(p)) open_level_select();
  return true;
}

void MainScreen::onTouchMoved(Touch*, Event*) {}

void MainScreen::onTouchEnded(Touch* touch, Event*) {
  const Vec2 p = touch->getLocation();
  log("Toched Ended...:Point(POSX*%3.0f,POSY*%3.0f)", static_cast<double>(p.x),
      static_cast<double>(p.y));
}

}  // namespace gloamfest
