#pragma once
// What every screen of the game shares. Screens are laid out in a 1024 x 768 design space, which
// two factors stretch onto the visible area.

#include <memory>
#include <string_view>

#include "platform/scene.h"
#include "platform/visuals.h"

namespace gloamfest {

struct DesignPoint {
  float x;
  float y;
};

inline constexpr DesignPoint kScreenCentre{512, 384};

class Screen : public platform::Layer {
 public:
  bool build() override;

  float Scale_X = 0;
  float Scale_Y = 0;

 protected:
  virtual bool on_touch_began(const platform::Touch& touch) = 0;
  virtual void on_touch_moved(const platform::Touch&) {}
  virtual void on_touch_ended(const platform::Touch&) {}
  // Binds the three handlers above to a swallowing touch listener.
  platform::TouchListener* listen_to_touches();

  platform::Vec2 at(DesignPoint point) const { return {point.x * Scale_X, point.y * Scale_Y}; }

  // Adds a node that keeps its own size on every screen, at a place in screen points.
  template <class T>
  T* add_unscaled(std::unique_ptr<T> node, platform::Vec2 position, int depth) {
    node->set_position(position);
    return add_child(std::move(node), depth);
  }
  // Adds a node that is stretched with the design space.
  template <class T>
  T* add_scaled(std::unique_ptr<T> node, DesignPoint position, int depth = 0) {
    node->set_scale(Scale_X, Scale_Y);
    return add_unscaled(std::move(node), at(position), depth);
  }
  platform::Picture* add_picture(std::string_view file, DesignPoint position, int depth = 0);

  // The menus' press feedback: to `factor` times the mean of the two screen factors and back to
  // that mean, each step taking `seconds`.
  void pulse_to_mean_scale(platform::Node* node, double factor, double seconds) const;
};

inline bool is_hit(const platform::Node* node, const platform::Touch& touch) {
  return node->bounding_box().contains(touch.location);
}

// The debug-log line that tells a level designer where a touch is.
void log_touch_point(const platform::Touch& touch);

}  // namespace gloamfest
