#include "menus/level_screen.h"

#include "app/sound.h"
#include "level/content/level_content.h"
#include "menus/main_screen.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {

constexpr int kPageCount = kLevelCount / 2;
constexpr std::uint8_t kOpenOpacity = 255;
constexpr std::uint8_t kLockedOpacity = 200;
constexpr int kPageMoveTag = 1;
constexpr float kTileY = 400;
constexpr float kLeftTileX = 270;
constexpr float kRightTileX = 730;
constexpr float kParkedLeftX = -1500;
constexpr float kParkedRightX = 1500;
constexpr float kFirstParkingX = 2024;
constexpr double kPageMoveSeconds = 0.5;

TransitionKind transition_into(int level) {
  if (level == 1) return TransitionKind::kTileFadeBottomLeft;
  if (level == 2) return TransitionKind::kRowFadeDown;
  return TransitionKind::kFade;
}

bool is_open(int level) {
  return level == 1 || (level <= Get_Level_No && Get_Level_No <= kLevelCount);
}

}  // namespace

std::unique_ptr<level_screen> level_screen::create() { return create_layer<level_screen>(); }

std::unique_ptr<Scene> level_screen::createScene() {
  return create_scene_with_layer<level_screen>("level_screen");
}

bool level_screen::build() {
  visible_size = director().visible_size();
  if (!Screen::build()) return false;
  ads().show_full_screen();

  Bg_Picture = add_picture("Level_bg.png", {510, 384});
  home_btn = add_picture("home_btn.png", {78, 612});
  for (int level = 1; level <= kLevelCount; ++level) {
    const float x = level == 1 ? kLeftTileX : level == 2 ? kRightTileX : kFirstParkingX;
    level_tiles[level - 1] = add_picture(platform::format("level_%d.png", level), {x, kTileY});
    tile(level)->set_opacity(is_open(level) ? kOpenOpacity : kLockedOpacity);
  }
  next_btn = add_picture("next_btn.png", {857, 140});
  previous_btn = add_picture("previous_btn.png", {178, 140});
  return true;
}

void level_screen::on_enter() {
  Screen::on_enter();
  touch_listener = listen_to_touches();
}

void level_screen::Button_Pulse(Node* node) { pulse_to_mean_scale(node, 1.2, 0.1); }

void level_screen::TapSound() { play_effect_alone(kMenuTapSound); }

void level_screen::homethod() {
  auto main = MainScreen::createScene();
  if (!main) {
    log("error: the main screen could not be built; staying on the level-select screen");
    return;
  }
  director().replace_scene(std::move(main), TransitionKind::kFade, 1.0);
  play_effect(kClickSound);
}

// Moves add up, so a page move that overlapped one still running would leave
// the tile short of its place: stop its old move first. Only the tiles that get
// a new move are stopped; the others finish the move they have, so none is
// left standing half way.
void level_screen::slide_page(int page, float left_tile_x, float right_tile_x) {
  for (const auto& [level, x] :
       {std::pair(2 * page + 1, left_tile_x), {2 * page + 2, right_tile_x}}) {
    tile(level)->stop_actions(kPageMoveTag);
    auto move = move_to(kPageMoveSeconds, at({x, kTileY}));
    move->set_tag(kPageMoveTag);
    tile(level)->run_action(std::move(move));
  }
}

void level_screen::turn_page(Picture* button, int step) {
  TapSound();
  Button_Pulse(button);
  const int wanted = page_index + step;
  log("i = %d", wanted);
  if (wanted < 0 || wanted >= kPageCount) return;
  const float parking_x = step > 0 ? kParkedLeftX : kParkedRightX;
  slide_page(page_index, parking_x, parking_x);
  slide_page(wanted, kLeftTileX, kRightTileX);
  page_index = wanted;
}

void level_screen::open_level(int level) {
  auto scene = level_factory(level)();
  if (!scene) {
    log("error: level %d could not be built; staying on the level-select screen", level);
    return;
  }
  // Colours stop at 255, so on a white tile the tint-by alone changes nothing;
  // started last it would hold the tile white for its whole second, the whole
  // transition. Started first, it leaves the tint-to the last word each frame.
  tile(level)->run_action(tint_by(1.0, 120, 210, 150));
  tile(level)->run_action(tint_to(4.0, 250, 255, 100));
  if (level == 1 && Get_Level_No < 1) Get_Level_No = 1;
  director().replace_scene(std::move(scene), transition_into(level), 1.0);
  TapSound();
}

bool level_screen::on_touch_began(const Touch& touch) {
  if (is_hit(home_btn, touch)) homethod();
  if (is_hit(next_btn, touch))
    turn_page(next_btn, +1);
  else if (is_hit(previous_btn, touch))
    turn_page(previous_btn, -1);
  for (int level = 1; level <= kLevelCount; ++level)
    if (is_hit(tile(level), touch) && tile(level)->opacity() == kOpenOpacity) open_level(level);
  return true;
}

void level_screen::on_touch_moved(const Touch& touch) {
  log("%3.0f %3.0f", touch.location.x, touch.location.y);
}

}  // namespace gloamfest
