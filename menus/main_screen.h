#pragma once
#include <memory>

#include "platform/node.h"
#include "platform/touch.h"

namespace gloamfest {

class MainScreen : public platform::Layer {
 public:
  static std::unique_ptr<MainScreen> create();
  static std::unique_ptr<platform::Scene> createScene();

  bool init() override;
  virtual bool onTouchBegan(platform::Touch* touch, platform::Event* event);
  virtual void onTouchMoved(platform::Touch* touch, platform::Event* event);
  virtual void onTouchEnded(platform::Touch* touch, platform::Event* event);

  float Scale_X = 0;
  float Scale_Y = 0;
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
  platform::Vec2 at(float x, float y) const;
  template <class T>
  T* place(std::unique_ptr<T> node, float x, float y, int depth);
  void Button_Pulse(platform::Node* node);
  void toggle_sound();
  void open_level_select();
};

}  // namespace gloamfest
