#pragma once
// The level scene that all ten levels share: one layer holding everything a
// level shows and everything its operations keep between two engine calls.

#include <array>
#include <memory>

#include "level/content/level_content.h"
#include "level/game_panel.h"
#include "level/level_rules.h"
#include "platform/node.h"
#include "platform/touch.h"

namespace gloamfest {

inline constexpr int OBJECT_COUNT = 10;
inline constexpr int TIME_LIMIT = 60;
inline constexpr double START_DELAY = 1.0;
inline constexpr int FOUND_MARK = 123;
inline constexpr float PANEL_GUARD_Y = 135;
// Design x of the five strip slots; objects i and i + 5 share slot i.
inline constexpr std::array<float, 6> PANEL_SLOT_X{0, 334, 428, 528, 622, 719};

class Level_Scene : public platform::Layer {
 public:
  Level_Scene(const Level_Content& content, const Level_Rules& rules);

  bool init() override;
  virtual bool onTouchBegan(platform::Touch* touch, platform::Event* event);
  virtual void onTouchMoved(platform::Touch* touch, platform::Event* event);
  virtual void onTouchEnded(platform::Touch* touch, platform::Event* event);

  void touch_screen(float elapsed);
  void Show_time(float elapsed);
  void pause_button_Click();
  void Hint_button_Click();
  void level_button_Click();
  void sound_button_Click();
  void Set_All_Real_Object_Touch_Action();
  void Touch_Right_Object_Plist();
  void Show_isScore(platform::Touch* touch);
  void Show_isNagative_Score(platform::Touch* touch);
  void level_Complete(float elapsed);
  void Show_isHint();

  const Level_Content& content() const { return content_; }
  const Level_Rules& rules() const { return rules_; }
  void apply_panel_face(const Panel_Face& face);

  // Per-object arrays are indexed by object number 1 to 10; entry 0 is unused.
  float Scale_X = 0;
  float Scale_Y = 0;
  platform::Picture* Bg_Picture = nullptr;
  platform::Picture* Decoration_Picture = nullptr;
  platform::Picture* Bottom_Panel = nullptr;
  std::array<int, 11> is_Object_Found{};
  platform::ImageButton* pause_button = nullptr;
  platform::ImageButton* Hint_button = nullptr;
  platform::ImageButton* sound_button = nullptr;
  platform::ImageButton* level_button = nullptr;
  platform::ButtonRow* Left_Button_Bar = nullptr;
  platform::ButtonRow* Right_Button_Bar = nullptr;
  platform::Picture* Score_Icon = nullptr;
  platform::Picture* Time_Icon = nullptr;
  std::array<platform::Vec2, 11> Object_Start_Pos{};
  std::array<platform::Vec2, 11> Object_Panel_Pos{};
  std::array<platform::Vec2, 11> Object_Exit_Pos{};
  std::array<platform::Picture*, 11> Panel_Object{};
  std::array<platform::Picture*, 11> Real_Object{};
  platform::Particles* Level_Particle = nullptr;
  platform::Particles* Found_Particle = nullptr;
  int Time_Left = 0;
  std::array<int, 11> is_Touch_Object{};
  std::array<int, 11> Object_Found_Mark{};
  int Right_Count = 0;
  int is_Right_Touch = 0;
  int Hint_Count = 0;
  std::array<bool, 6> is_Next_Object_Active{};
  platform::Text* Plus_Score_Popup = nullptr;
  platform::Text* Score_Display = nullptr;
  platform::Text* Time_Display = nullptr;
  platform::Text* Minus_Score_Popup = nullptr;
  platform::Text* Hint_Display = nullptr;
  platform::Picture* Panel_Bg = nullptr;
  platform::Picture* Refresh_Button = nullptr;
  platform::Picture* Resume_Button = nullptr;
  platform::Picture* Home_Button = nullptr;
  platform::Picture* Panel_Title = nullptr;
  platform::Picture* Next_Level_Button = nullptr;
  bool is_Touch_Lock = false;

 private:
  platform::Vec2 at(float x, float y) const;
  platform::Vec2 at(Design_Point p) const { return at(p.x, p.y); }
  template <class T>
  T* add_scaled(std::unique_ptr<T> node, platform::Vec2 position, int depth);
  void reset_start_values();
  void build_backdrop(platform::Size visible);
  void build_buttons();
  void build_top_bar();
  void build_point_tables();
  void build_strip();
  void build_hidden_objects();
  void build_hint_display();
  void build_game_panel();
  void listen_for_touches();

  const Level_Content& content_;
  const Level_Rules& rules_;
};

}  // namespace gloamfest
