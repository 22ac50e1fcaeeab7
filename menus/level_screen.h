#pragma once
#include <array>
#include <memory>

#include "platform/node.h"
#include "platform/touch.h"

namespace gloamfest {

class level_screen : public platform::Layer {
 public:
  static std::unique_ptr<level_screen> create();
  static std::unique_ptr<platform::Scene> createScene();

  void onEnter() override;
  bool init() override;
  virtual bool onTouchBegan(platform::Touch* touch, platform::Event* event);
  virtual void onTouchMoved(platform::Touch* touch, platform::Event* event);
  virtual void onTouchEnded(platform::Touch* touch, platform::Event* event);
  void homethod();
  void TapSound();

  static constexpr int PAGE_COUNT = 5;
  static constexpr std::uint8_t OPEN_OPACITY = 255;
  static constexpr std::uint8_t LOCKED_OPACITY = 200;

  platform::Size visible_size;
  float Scale_X = 0;
  float Scale_Y = 0;
  platform::Picture* Bg_Picture = nullptr;
  platform::Picture* next_btn = nullptr;
  platform::Picture* previous_btn = nullptr;
  std::array<platform::Picture*, 10> level_tiles{};  // level i at index i - 1
  platform::Picture* home_btn = nullptr;
  int page_index = 0;
  platform::TouchListener* touch_listener = nullptr;

 private:
  platform::Vec2 at(float x, float y) const;
  platform::Picture* add_picture(const char* file, float x, float y);
  void Button_Pulse(platform::Node* node);
  void next_page();
  void previous_page();
  void slide_tiles(int first_tile, int last_tile, float x);
  void open_level(int level);
};

}  // namespace gloamfest
