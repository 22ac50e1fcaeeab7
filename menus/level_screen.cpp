#include "menus/level_screen.h"

#include "app/design_space.h"
#include "app/game_state.h"
#include "app/screen_support.h"
#include "level/levels.h"
#include "menus/main_screen.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {

constexpr int PAGE_MOVE_TAG = 0x9a6e;
constexpr float TILE_Y = 400;
constexpr float LEFT_TILE_X = 270;
constexpr float RIGHT_TILE_X = 730;
constexpr float PARKED_LEFT_X = -1500;
constexpr float PARKED_RIGHT_X = 1500;
constexpr float FIRST_PARKING_X = 2024;
constexpr double PAGE_MOVE_SECONDS = 0.5;

struct Level_Door {
  std::unique_ptr<Scene> (*create_scene)();
  TransitionKind transition;
};

// How each tile opens its level: level 1 and 2 have transitions of their own.
const std::array<Level_Door, LEVEL_COUNT> kDoors{{
    {&Level_1::createScene, TransitionKind::TileFadeBottomLeft},
    {&Level_2::createScene, TransitionKind::RowFadeDown},
    {&Level_3::createScene, TransitionKind::Fade},
    {&Level_4::createScene, TransitionKind::Fade},
    {&Level_5::createScene, TransitionKind::Fade},
    {&Level_6::createScene, TransitionKind::Fade},
    {&Level_7::createScene, TransitionKind::Fade},
    {&Level_8::createScene, TransitionKind::Fade},
    {&Level_9::createScene, TransitionKind::Fade},
    {&Level_10::createScene, TransitionKind::Fade},
}};

}  // namespace

std::unique_ptr<level_screen> level_screen::create() { return create_layer<level_screen>(); }

std::unique_ptr<Scene> level_screen::createScene() {
  return create_scene_with_layer<level_screen>("level_screen");
}

Vec2 level_screen::at(float x, float y) const { return design_point(x, y, Scale_X, Scale_Y); }

Picture* level_screen::add_picture(const char* file, float x, float y) {
  return add_scaled(*this, Picture::create(file), Scale_X, Scale_Y, at(x, y), 0);
}

bool level_screen::init() {
  visible_size = director().visibleSize();
  Scale_X = visible_size.width / DESIGN_WIDTH;
  Scale_Y = visible_size.height / DESIGN_HEIGHT;
  if (!Layer::init()) return false;
  ads().showFullScreen();

  Bg_Picture = add_picture("Level_bg.png", 510, 384);
  home_btn = add_picture("home_btn.png", 78, 612);
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    const float x = level == 1 ? LEFT_TILE_X : level == 2 ? RIGHT_TILE_X : FIRST_PARKING_X;
    Picture* tile = add_picture(platform::format("level_%d.png", level).c_str(), x, TILE_Y);
    tile->setOpacity(level == 1 ? OPEN_OPACITY : LOCKED_OPACITY);
    level_tiles[static_cast<std::size_t>(level - 1)] = tile;
  }
  next_btn = add_picture("next_btn.png", 857, 140);
  previous_btn = add_picture("previous_btn.png", 178, 140);

  if (Get_Level_No >= 2 && Get_Level_No <= LEVEL_COUNT)
    for (int level = 2; level <= Get_Level_No; ++level)
      level_tiles[static_cast<std::size_t>(level - 1)]->setOpacity(OPEN_OPACITY);
  return true;
}

void level_screen::onEnter() {
  Layer::onEnter();
  touch_listener = listen_to_touches(this);
}

void level_screen::Button_Pulse(Node* node) { menu_button_pulse(node, Scale_X, Scale_Y, 1.2, 0.1); }

void level_screen::TapSound() {
  if (MUSIC != 1) return;
  audio().stopAllEffects();
  audio().playEffect("Level_Finish1.mp3");
}

void level_screen::homethod() {
  auto main = MainScreen::createScene();
  if (!main) {
    log("error: the main screen could not be built; staying on the level-select screen");
    return;
  }
  director().replaceScene(std::move(main), TransitionKind::Fade, 1.0);
  if (MUSIC == 1) audio().playEffect("Button.mp3");
}

// Moves add up, so a page move that overlapped one still running would leave
// the tile short of its place: stop its old move first. Only the tiles that get
// a new move are stopped; the others finish the move they have, so none is
// left standing half way.
void level_screen::slide_tiles(int first_tile, int last_tile, float x) {
  for (int level = first_tile; level <= last_tile; ++level) {
    Picture* tile = level_tiles[static_cast<std::size_t>(level - 1)];
    tile->stopActionsByTag(PAGE_MOVE_TAG);
    auto move = move_to(PAGE_MOVE_SECONDS, at(x, TILE_Y));
    move->setTag(PAGE_MOVE_TAG);
    tile->runAction(std::move(move));
  }
}

void level_screen::next_page() {
  TapSound();
  Button_Pulse(next_btn);
  ++page_index;
  log("i = %d", page_index);
  if (page_index < 1 || page_index > PAGE_COUNT - 1) {
    page_index = PAGE_COUNT - 1;
    return;
  }
  const int p = page_index;
  slide_tiles(2 * p - 1, 2 * p, PARKED_LEFT_X);
  slide_tiles(2 * p + 1, 2 * p + 1, LEFT_TILE_X);
  slide_tiles(2 * p + 2, 2 * p + 2, RIGHT_TILE_X);
}

void level_screen::previous_page() {
  TapSound();
  Button_Pulse(previous_btn);
  --page_index;
  log("i = %d", page_index);
  if (page_index < 0 || page_index > PAGE_COUNT - 2) {
    page_index = 0;
    return;
  }
  const int p = page_index;
  slide_tiles(2 * p + 1, 2 * p + 1, LEFT_TILE_X);
  slide_tiles(2 * p + 2, 2 * p + 2, RIGHT_TILE_X);
  slide_tiles(2 * p + 3, 2 * p + 4, PARKED_RIGHT_X);
}

void level_screen::open_level(int level) {
  const Level_Door& door = kDoors[static_cast<std::size_t>(level - 1)];
  auto scene = door.create_scene();
  if (!scene) {
    log("error: level %d could not be built; staying on the level-select screen", level);
    return;
  }
  Picture* tile = level_tiles[static_cast<std::size_t>(level - 1)];
  // Colours stop at 255, so on a white tile the tint-by alone changes nothing;
  // started last it would hold the tile white for its whole second, the whole
  // transition. Started first, it leaves the tint-to the last word each frame.
  tile->runAction(tint_by(1.0, 120, 210, 150));
  tile->runAction(tint_to(4.0, 250, 255, 100));
  if (level == 1 && Get_Level_No < 1) Get_Level_No = 1;
  director().replaceScene(std::move(scene), door.transition, 1.0);
  TapSound();
}

bool level_screen::onTouchBegan(Touch* touch, Event*) {
  const Vec2 p = touch->getLocation();
  if (home_btn->boundingBox().contains(p)) homethod();
  if (next_btn->boundingBox().contains(p))
    next_page();
  else if (previous_btn->boundingBox().contains(p))
    previous_page();
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    Picture* tile = level_tiles[static_cast<std::size_t>(level - 1)];
    if (tile->boundingBox().contains(p) && tile->opacity() == OPEN_OPACITY) open_level(level);
  }
  return true;
}

void level_screen::onTouchMoved(Touch* touch, Event*) {
  const Vec2 p = touch->getLocation();
  log("%3.0f %3.0f", static_cast<double>(p.x), static_cast<double>(p.y));
}

void level_screen::onTouchEnded(Touch*, Event*) {}

}  // namespace gloamfest
