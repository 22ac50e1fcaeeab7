#pragma once
// The level-select screen: ten tiles, two to a page. A tile's opacity says whether it is open.

#include <array>
#include <memory>

#include "app/game_state.h"
#include "app/screen.h"

namespace gloamfest {

class level_screen : public Screen {
 public:
  static std::unique_ptr<level_screen> create();
  static std::unique_ptr<platform::Scene> createScene();

  void on_enter() override;
  bool build() override;

  platform::Size visible_size;
  platform::Picture* Bg_Picture = nullptr;
  platform::Picture* next_btn = nullptr;
  platform::Picture* previous_btn = nullptr;
  std::array<platform::Picture*, kLevelCount> level_tiles{};  // level i at index i - 1
  platform::Picture* home_btn = nullptr;
  int page_index = 0;
  platform::TouchListener* touch_listener = nullptr;

 private:
  bool on_touch_began(const platform::Touch& touch) override;
  void on_touch_moved(const platform::Touch& touch) override;
  void homethod();
  void TapSound();
  void Button_Pulse(platform::Node* node);
  platform::Picture* tile(int level) const { return level_tiles[level - 1]; }
  void turn_page(platform::Picture* button, int step);
  void slide_page(int page, float left_tile_x, float right_tile_x);
  void open_level(int level);
};

}  // namespace gloamfest
