// Bringing the panel up, and its four buttons.

#include "level/level_scene.h"
#include "menus/main_screen.h"

namespace gloamfest {

using namespace platform;

void LevelScene::apply_panel_face(const PanelFace& face) {
  const auto place = [this](Picture* picture, const std::optional<DesignPoint>& point) {
    if (point) picture->set_position(at(*point));
  };
  Panel_Bg->set_visible(face.shown);
  if (face.title_file) Panel_Title->set_picture(face.title_file);
  place(Panel_Title, face.title);
  place(Resume_Button, face.resume);
  place(Next_Level_Button, face.next);
  place(Refresh_Button, face.refresh);
  place(Home_Button, face.home);
}

void LevelScene::enable_buttons(bool enabled) {
  for (ImageButton* button : {sound_button, level_button, Hint_button, pause_button})
    button->set_enabled(enabled);
}

// Whatever face is up already: a completion that falls due replaces a pause or a lost game.
void LevelScene::show_panel(const PanelFace& face) {
  stop_play();
  enable_buttons(false);
  apply_panel_face(face);
}

void LevelScene::resume() {
  press(Resume_Button);
  enable_buttons(true);
  apply_panel_face(Game_Panel::kParkedAgain);
  start_play();
}

void LevelScene::serve_panel_buttons(const Touch& touch) {
  const std::pair<Picture*, SceneFactory> exits[] = {
      {Home_Button, &MainScreen::createScene},
      {Refresh_Button, level_factory(content_.level)},
      {Next_Level_Button, content_.Next_Scene},
  };
  for (const auto& [button, target] : exits) {
    if (!is_hit(button, touch)) continue;
    press(button);
    leave_for(target);
    return;
  }
  // Last, because after a pause in a level's final seconds it lies under the next-level button.
  if (is_hit(Resume_Button, touch)) resume();
}

}  // namespace gloamfest
