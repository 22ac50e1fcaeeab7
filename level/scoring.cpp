// What a find earns and a miss costs, and the two endings that the score and the count lead to.

#include "app/game_state.h"
#include "app/sound.h"
#include "level/level_scene.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {
constexpr int FIND_SCORE = 10;
constexpr int MISS_PENALTY = 5;
constexpr int GAME_OVER_SCORE = -14;
// Long enough for the last object to land and its picture to leave the strip.
constexpr double COMPLETE_DELAY = 2.5;
}  // namespace

void LevelScene::Show_isScore(const Touch& touch) {
  Plus_Score_Popup = float_popup("+10", kYellow, touch.location, kFindPopupDepth);
  add_to_score(FIND_SCORE);
  log("Is_Level_%d_Score=%d", content_.level, score());
  if (++counter != OBJECT_COUNT) return;
  counter = 0;
  store_level_reached();
  start_timer_once([this](float dt) { level_Complete(dt); }, COMPLETE_DELAY, "level_Complete");
}

void LevelScene::Show_isNagative_Score(const Touch& touch) {
  play_effect("worng_click.mp3");
  Minus_Score_Popup = float_popup("-5", kRed, touch.location, kEffectDepth);
  add_to_score(-MISS_PENALTY);
  if (score() >= GAME_OVER_SCORE) return;
  show_panel(Game_Panel::kGameOver);
  Score_Display->set_text("00");
  score() = 0;
}

Text* LevelScene::float_popup(const char* text, Color color, Vec2 from, int depth) {
  Text* popup = add_unscaled(Text::create(text, kFontFile, 30), from, depth);
  popup->set_color(color);
  popup->run_action(sequence(move_to(0.5, {from.x, from.y + Scale_Y + 50}), fade_out(0)));
  return popup;
}

void LevelScene::add_to_score(int points) {
  score() += points;
  Score_Display->set_text(platform::format("%02d", score()));
}

void LevelScene::store_level_reached() {
  // Replaying an early level must not lock the later ones again.
  const int stored = settings().get_int(kLevelReachedKey);
  const bool got_further = stored > content_.Completion_Value && stored <= kLevelCount;
  if (!got_further) settings().set_int(kLevelReachedKey, content_.Completion_Value);
  load_level_reached();
}

}  // namespace gloamfest
