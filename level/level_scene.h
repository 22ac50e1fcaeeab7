/*
 * Declares the scene that runs a level from a touch to its consequences. A touch either searches
 * the objects or goes to the panel's buttons. A find selects one object in is_Touch_Object, and
 * the flight and the effect then read that selection, so it must be set before they run; scoring
 * follows. Showing the panel stops play and disables the four buttons, and resuming reverses both.
 * Score and hint count live outside the scene, reached through pointers in the content row.
 */
#pragma once
// The level scene that all ten levels share: one layer holding everything a level shows and
// everything it keeps between two engine calls. No variable holds the level's state; the touch
// lock, the timers, the four buttons and the panel's face carry it between them.

#include <array>

#include "app/screen.h"
#include "level/content/level_content.h"
#include "level/content/level_rules.h"
#include "level/game_panel.h"
#include "platform/button.h"

namespace gloamfest {

inline constexpr int OBJECT_COUNT = 10;
// Objects i and i + kWaveSize share strip slot i; finding the first brings in the second.
inline constexpr int kWaveSize = 5;
inline constexpr int TIME_LIMIT = 60;
inline constexpr double START_DELAY = 1.0;
// Show_isHint() only compares the mark with zero, so any other non-zero value would serve it
// equally.
inline constexpr int FOUND_MARK = 123;
inline constexpr const char* kFontFile = "COASBL_.TTF";

// What lies over what on a level's layer.
enum LevelDepth {
  kBackdropDepth = 0,
  kHiddenObjectDepth = 1,
  kBarDepth = 2,
  kBarTextDepth = 3,
  kHintMarkerDepth = 5,
  kEffectDepth = 10,
  // A found object is raised to this depth before it flies, which puts it over its own effect but
  // under the panel.
  kFoundObjectDepth = 12,
  kPanelDepth = 20,
  // Over the panel, unlike the popup of a miss, which uses kEffectDepth.
  kFindPopupDepth = 25,
};

class LevelScene : public Screen {
 public:
  explicit LevelScene(int level) : content_(level_content(level)), rules_(level_rules(level)) {}

  bool build() override;

  // Indexed by object number; entry 0 is unused.
  template <class T>
  using PerObject = std::array<T, OBJECT_COUNT + 1>;

  platform::Picture* Bg_Picture = nullptr;
  platform::Picture* Decoration_Picture = nullptr;
  platform::Picture* Bottom_Panel = nullptr;
  // Keeps an object from being found twice. Object_Found_Mark is set by the same find, but it is
  // the one the hint search reads.
  PerObject<int> is_Object_Found{};
  platform::ImageButton* pause_button = nullptr;
  platform::ImageButton* Hint_button = nullptr;
  platform::ImageButton* sound_button = nullptr;
  platform::ImageButton* level_button = nullptr;
  platform::ButtonRow* Left_Button_Bar = nullptr;
  platform::ButtonRow* Right_Button_Bar = nullptr;
  platform::Picture* Score_Icon = nullptr;
  platform::Picture* Time_Icon = nullptr;
  PerObject<platform::Vec2> Object_Start_Pos{};
  PerObject<platform::Vec2> Object_Panel_Pos{};
  PerObject<platform::Vec2> Object_Exit_Pos{};
  PerObject<platform::Picture*> Panel_Object{};
  PerObject<platform::Picture*> Real_Object{};
  platform::Particles* Level_Particle = nullptr;
  platform::Particles* Found_Particle = nullptr;
  int Time_Left = 0;
  // At most one entry is 1: try_find() clears them all before it selects an object.
  PerObject<int> is_Touch_Object{};
  PerObject<int> Object_Found_Mark{};
  int Right_Count = 0;
  // Raised by a find and cleared at the end of each search; a search that leaves it at 0 counts as
  // a miss.
  int is_Right_Touch = 0;
  int Hint_Count = 0;
  // Indexed by first-wave object: finding object 2 sets entry 2, which lets a search find object
  // 7.
  std::array<bool, kWaveSize + 1> is_Next_Object_Active{};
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
  // While set, touches skip the search and go straight to the panel's buttons.
  bool is_Touch_Lock = false;

 private:
  // build.cpp
  void build_backdrop();
  void build_buttons();
  void build_top_bar();
  void build_strip();
  void build_hidden_objects();
  void build_game_panel();

  // search.cpp
  bool on_touch_began(const platform::Touch& touch) override;
  void on_touch_moved(const platform::Touch& touch) override;
  void search(const platform::Touch& touch);
  // Does not check whether a second-wave object is in play yet; search() does that before calling.
  bool try_find(int object, const platform::Touch& touch);
  int touched_object() const;
  void Set_All_Real_Object_Touch_Action();
  void fly_to_strip(int object);
  void Touch_Right_Object_Plist();

  // scoring.cpp
  void Show_isScore(const platform::Touch& touch);
  void Show_isNagative_Score(const platform::Touch& touch);
  platform::Text* float_popup(const char* text, platform::Color color, platform::Vec2 from,
                              int depth);
  // The score has no lower limit here: a miss at 0 shows "-5".
  void add_to_score(int points);
  void store_level_reached();

  // panel.cpp
  void apply_panel_face(const PanelFace& face);
  void enable_buttons(bool enabled);
  void show_panel(const PanelFace& face);
  void serve_panel_buttons(const platform::Touch& touch);
  void resume();

  // flow.cpp
  void touch_screen(float elapsed);
  void start_play();
  void stop_play();
  void Show_time(float elapsed);
  void level_Complete(float elapsed);
  void leave_for(platform::SceneFactory create_target);
  void Button_Pulse(platform::Node* button);
  void press(platform::Node* button);
  void pause_button_Click();
  void level_button_Click();
  void sound_button_Click();

  // hints.cpp
  void Hint_button_Click();
  void Show_isHint();

  // Returns a writable reference although the method is const, so an assignment through it changes
  // the shared score at once.
  int& score() const { return *content_.Score_Global; }
  int& hints() const { return *content_.Hints_Global; }

  const Level_Content& content_;
  const LevelRules& rules_;
};

}  // namespace gloamfest
