// A touch on the level: which objects it finds, and how a found object leaves the scene.

#include <algorithm>

#include "app/sound.h"
#include "level/level_scene.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {

// Touches up to this height, in points, are on the strip and search nothing.
constexpr float PANEL_GUARD_Y = 135;
constexpr const char* kRightSound = "Right.mp3";
// The hop and the glide together; the strip changes when the object has landed.
constexpr double kFlightSeconds = 2.0;
constexpr double kStripSlideSeconds = 0.5;

void move_after_flight(Node* node, double seconds, Vec2 target) {
  node->run_action(sequence(delay(kFlightSeconds), move_to(seconds, target)));
}

}  // namespace

bool LevelScene::on_touch_began(const Touch& touch) {
  if (!is_Touch_Lock) {
    // On a low screen the guard shrinks with the strip, or it would put objects out of reach.
    if (touch.location.y <= std::min(PANEL_GUARD_Y, PANEL_GUARD_Y * Scale_Y)) return false;
    search(touch);
    // The miss that ends the game is not also a press on the panel it has just brought up.
    if (is_Touch_Lock) return true;
  }
  serve_panel_buttons(touch);
  return true;
}

void LevelScene::on_touch_moved(const Touch& touch) { log_touch_point(touch); }

void LevelScene::search(const Touch& touch) {
  for (int i = 1; i <= rules_.first_wave_chain; ++i)
    if (try_find(i, touch)) break;
  for (int i = rules_.first_wave_chain + 1; i <= OBJECT_COUNT; ++i)
    if (i <= kWaveSize || is_Next_Object_Active[i - kWaveSize]) try_find(i, touch);
  if (is_Right_Touch == 0) Show_isNagative_Score(touch);
  is_Right_Touch = 0;
}

bool LevelScene::try_find(int object, const Touch& touch) {
  if (is_Object_Found[object] != 0 || !is_hit(Real_Object[object], touch)) return false;
  if (rules_.right_sound_on_find.has(object)) play_effect(kRightSound);
  is_Touch_Object.fill(0);
  is_Touch_Object[object] = 1;
  is_Object_Found[object] = 1;
  Set_All_Real_Object_Touch_Action();
  Touch_Right_Object_Plist();
  Show_isScore(touch);
  if (rules_.press_sound_after_find.has(object)) play_effect_alone("Button_press.mp3");
  return true;
}

// 0 when no object is selected.
int LevelScene::touched_object() const {
  for (int i = 1; i <= OBJECT_COUNT; ++i)
    if (is_Touch_Object[i] == 1) return i;
  return 0;
}

void LevelScene::Set_All_Real_Object_Touch_Action() {
  const int object = touched_object();
  if (object == 0) return;
  Real_Object[object]->set_depth(kFoundObjectDepth);
  ++Right_Count;
  is_Right_Touch = 1;
  Object_Found_Mark[object] = FOUND_MARK;
  if (object <= kWaveSize) is_Next_Object_Active[object] = true;
  log("rightcount=%d", Right_Count);
  fly_to_strip(object);
}

void LevelScene::fly_to_strip(int object) {
  Picture* found = Real_Object[object];
  const bool first_wave = object <= kWaveSize;
  found->run_action(sequence(jump_to(1.0, found->position(), 30, 1),
                             parallel(scale_to(0.1, object == 5 ? 1.5f : 1.1f), rotate_by(0.5, 360),
                                      move_to(1.0, Panel_Object[object]->position()))));
  // Started after the flight, so it has the last word in the frame in which both end.
  move_after_flight(found, 0, first_wave ? Object_Start_Pos[object] : Object_Exit_Pos[object]);
  move_after_flight(Panel_Object[object], kStripSlideSeconds, Object_Exit_Pos[object]);
  if (first_wave) {
    const int partner = object + kWaveSize;
    move_after_flight(Panel_Object[partner], kStripSlideSeconds, Object_Panel_Pos[partner]);
  }
}

void LevelScene::Touch_Right_Object_Plist() {
  const int object = touched_object();
  if (object == 0) return;
  if (rules_.right_sound_on_effect.has(object)) play_effect(kRightSound);
  const Vec2 start = Real_Object[object]->position();
  Found_Particle = add_unscaled(Particles::create("Object_Found_plist.plist"), start, kEffectDepth);
  Found_Particle->run_action(sequence(parallel(rotate_by(0.5, 360), jump_to(0.2, start, 20, 2),
                                               move_to(1.5, Object_Exit_Pos[object]))));
}

}  // namespace gloamfest
