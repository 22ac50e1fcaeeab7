// Lays a level out from its content row.

#include "app/sound.h"
#include "level/level_scene.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {

constexpr std::array<float, kWaveSize> kSlotX{334, 428, 528, 622, 719};
// The top bar's parts start here, outside the picture, and slide to kTopBarY.
constexpr float kTopBarHiddenY = -100;
constexpr float kTopBarY = 634;
constexpr double kSlideInSeconds = 0.5;
constexpr float kButtonPadding = 20;

// Waits START_DELAY, the same delay after which build() has touch_screen start play, so the slide
// begins as the level does. `target` must already have gone through at().
void move_in_at_start(Node* node, double seconds, Vec2 target) {
  node->run_action(sequence(delay(START_DELAY), move_to(seconds, target)));
}

}  // namespace

// The order matters: build_hidden_objects reads file names from the pictures that build_strip
// makes, and Hint_Count must be set before its text is created. If the base class fails, nothing
// of the level is set up.
bool LevelScene::build() {
  if (!Screen::build()) return false;
  Time_Left = TIME_LIMIT;
  Hint_Count = hints();
  // Stays locked until start_play clears it, which the one-shot timer below brings about through
  // touch_screen.
  is_Touch_Lock = true;
  build_backdrop();
  build_buttons();
  build_top_bar();
  build_strip();
  build_hidden_objects();
  Hint_Display = add_unscaled(Text::create(std::to_string(Hint_Count), kFontFile, 30),
                              at({201, 100}), kEffectDepth);
  build_game_panel();
  listen_to_touches();
  start_timer_once([this](float dt) { touch_screen(dt); }, START_DELAY, "touch_screen");
  return true;
}

void LevelScene::build_backdrop() {
  Bg_Picture = add_picture(content_.Bg_File, kScreenCentre, kBackdropDepth);
  Decoration_Picture =
      add_picture(content_.Decoration_File, content_.Decoration_Pos, kBackdropDepth);
  Level_Particle = add_unscaled(Particles::create(content_.Particle_File),
                                at(content_.Particle_Pos), kHiddenObjectDepth);
}

void LevelScene::build_buttons() {
  auto left = std::make_unique<ButtonRow>();
  auto right = std::make_unique<ButtonRow>();
  // The members keep the pointers that add_button returns, for the later pulses and picture
  // changes. The rows themselves are moved into the scene at the end, so `left` and `right` must
  // not be used after that.
  pause_button =
      left->add_button("pause_btn.png", "pause_btn.png", [this] { pause_button_Click(); });
  Hint_button = left->add_button("hint_btn.png", "hint_btn.png", [this] { Hint_button_Click(); });
  level_button =
      right->add_button("Bg_menu_img.png", "Bg_menu_img.png", [this] { level_button_Click(); });
  sound_button =
      right->add_button(sound_picture(), "sound_btn.png", [this] { sound_button_Click(); });
  // The buttons rest at the scale a press returns them to, and get it before
  // their rows lay them out so the gap between them holds.
  for (ImageButton* button : {pause_button, Hint_button, level_button, sound_button})
    button->set_scale(Scale_X, Scale_Y);
  left->align_horizontally(kButtonPadding);
  right->align_horizontally(kButtonPadding);
  Left_Button_Bar = add_unscaled(std::move(left), at({132, 80}), kBarDepth);
  Right_Button_Bar = add_unscaled(std::move(right), at({919, 80}), kBarDepth);
}

void LevelScene::build_top_bar() {
  const auto slide_in = [this](auto node, float from_x, float to_x, int depth) {
    // The action is attached before the node is moved away, since node.get() would be null
    // afterwards. The target goes through at(), while add_scaled is given the plain design point.
    move_in_at_start(node.get(), kSlideInSeconds, at({to_x, kTopBarY}));
    return add_scaled(std::move(node), {from_x, kTopBarHiddenY}, depth);
  };
  Score_Icon = slide_in(Picture::create("score.png"), 106, 106, kBarDepth);
  Time_Icon = slide_in(Picture::create("time.png"), 900, 900, kBarDepth);
  // The texts also drift sideways as they rise, from 170 to 150 here and from 970 to 940 for the
  // clock. The icons keep their x.
  Score_Display = slide_in(Text::create("00", kFontFile, 25), 170, 150, kBarTextDepth);
  Time_Display = slide_in(Text::create("00:00", kFontFile, 25), 970, 940, kBarTextDepth);
}

void LevelScene::build_strip() {
  Bottom_Panel = add_picture("Bg_Bouttom_panel.png", {522, 100}, kBarDepth);
  const StripException& exception = content_.Strip_Scale_Exception;
  for (int i = 1; i <= OBJECT_COUNT; ++i) {
    // Objects count from 1 and share the five slots in waves: object 1 and object 6 both get x
    // 334, objects 5 and 10 get 719.
    const float x = kSlotX[(i - 1) % kWaveSize];
    Object_Start_Pos[i] = at({x, 900});
    Object_Panel_Pos[i] = at({x, 80});
    Object_Exit_Pos[i] = at({x, -50});

    // The exception replaces the level's strip scale and does not multiply it. An exception for
    // object 0 matches nothing, as `i` starts at 1.
    const double factor = i == exception.object ? exception.factor : content_.Strip_Scale;
    Panel_Object[i] =
        add_unscaled(Picture::create(platform::format(content_.Object_File_Format, i)),
                     Object_Start_Pos[i], kPanelDepth);
    Panel_Object[i]->set_scale(static_cast<float>(Scale_X * factor),
                               static_cast<float>(Scale_Y * factor));
    // Only the first wave moves in now; later objects wait at their start position. The durations
    // grow from 0.6 seconds for object 1 to 1.0 for object 5, so they arrive one after another.
    if (i <= kWaveSize) move_in_at_start(Panel_Object[i], 0.5 + 0.1 * i, Object_Panel_Pos[i]);
  }
}

// Each hidden object uses the same picture file as its counterpart in the strip, so the two cannot
// differ for one number.
void LevelScene::build_hidden_objects() {
  for (int i = 1; i <= OBJECT_COUNT; ++i)
    Real_Object[i] =
        add_picture(Panel_Object[i]->file(), content_.Object_Pos[i], kHiddenObjectDepth);
}

// Each position is dereferenced without a test, so kAsBuilt must supply one for the title and all
// four buttons.
void LevelScene::build_game_panel() {
  const PanelFace& face = Game_Panel::kAsBuilt;
  Panel_Bg = add_picture("bg_panel.png", kScreenCentre, kPanelDepth);
  Panel_Title = add_picture(face.title_file, *face.title, kPanelDepth);
  Resume_Button = add_picture("Resume_panal_btn.png", *face.resume, kPanelDepth);
  Next_Level_Button = add_picture("nxt_lvl_btn.png", *face.next, kPanelDepth);
  Refresh_Button = add_picture("panal_refresh_btn.png", *face.refresh, kPanelDepth);
  Home_Button = add_picture("Home_panal_btn.png", *face.home, kPanelDepth);
  // touch_screen reads this visibility and does not start play while the panel is shown.
  Panel_Bg->set_visible(face.shown);
}

}  // namespace gloamfest
