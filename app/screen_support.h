#pragma once
// Small pieces every screen of the game uses the same way.

#include "platform/actions.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/touch.h"

namespace gloamfest {

// A swallowing one-by-one listener bound to the screen's three touch
// handlers, registered in drawing order.
template <class Screen>
platform::TouchListener* listen_to_touches(Screen* screen) {
  auto listener = platform::TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [screen](platform::Touch* t, platform::Event* e) {
    return screen->onTouchBegan(t, e);
  };
  listener->onTouchMoved = [screen](platform::Touch* t, platform::Event* e) {
    screen->onTouchMoved(t, e);
  };
  listener->onTouchEnded = [screen](platform::Touch* t, platform::Event* e) {
    screen->onTouchEnded(t, e);
  };
  return platform::event_dispatcher().addListenerWithSceneGraphPriority(std::move(listener),
                                                                        screen);
}

// Pictures, texts and the menus' particle effects stand in the design space:
// the node gets the screen's two factors as its scale, its place, its depth.
template <class T>
T* add_scaled(platform::Node& parent, std::unique_ptr<T> node, float scale_x, float scale_y,
              platform::Vec2 position, int depth) {
  node->setScale(scale_x, scale_y);
  node->setPosition(position);
  return parent.addChild(std::move(node), depth);
}

// The menus' press feedback: to `factor` times the mean of the two screen
// factors and back to that mean, each step taking `seconds`. The pressed size
// is worked out in double precision, as the menus always did.
inline void menu_button_pulse(platform::Node* node, float scale_x, float scale_y, double factor,
                              double seconds) {
  const float sum = scale_x + scale_y;
  const auto pressed = static_cast<float>(static_cast<double>(sum) * factor / 2);
  const float rest = sum / 2;
  node->runAction(
      platform::sequence(platform::scale_to(seconds, pressed), platform::scale_to(seconds, rest)));
}

}  // namespace gloamfest
