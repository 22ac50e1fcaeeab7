#pragma once
// The first screen: the title, a few figures on the move, the play button and the sound toggle.

#include <memory>

#include "app/screen.h"

namespace gloamfest {

class MainScreen : public Screen {
 public:
  static std::unique_ptr<MainScreen> create();
  static std::unique_ptr<platform::Scene> createScene();

  bool build() override;

  platform::Picture* Bg_Picture = nullptr;
  platform::Picture* title_picture = nullptr;
  platform::Picture* scene_picture = nullptr;
  platform::Picture* play_btn = nullptr;
  platform::Picture* sound_btn = nullptr;
  platform::Picture* ghost_picture = nullptr;
  platform::Picture* bird_picture = nullptr;
  platform::Picture* pumpkin_1 = nullptr;
  platform::Picture* pumpkin_2 = nullptr;
  platform::Particles* title_particles = nullptr;
  platform::Particles* scene_particles = nullptr;

 private:
  bool on_touch_began(const platform::Touch& touch) override;
  void on_touch_ended(const platform::Touch& touch) override;
  void Button_Pulse(platform::Node* node);
  void open_level_select();
};

}  // namespace gloamfest
