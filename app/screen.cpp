/*
 * Fits the design space to the visible area and gives screens their shared touch, picture and
 * press-feedback helpers. Building must come first, because the two factors are zero until then
 * and would put everything at the origin.
 */
#include "app/screen.h"

#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {
constexpr Size kDesignSize{1024, 768};
}

bool Screen::build() {
  if (!Layer::build()) return false;
  const Size visible = director().visible_size();
  // The axes are stretched separately: a visible area of 2048 x 1152 gives factors of 2 and 1.5.
  Scale_X = visible.width / kDesignSize.width;
  Scale_Y = visible.height / kDesignSize.height;
  return true;
}

TouchListener* Screen::listen_to_touches() {
  // The handlers hold a bare pointer to this screen, so the listener must not outlive it.
  return add_touch_listener({
      .on_began = [this](const Touch& touch) { return on_touch_began(touch); },
      .on_moved = [this](const Touch& touch) { on_touch_moved(touch); },
      .on_ended = [this](const Touch& touch) { on_touch_ended(touch); },
  });
}

Picture* Screen::add_picture(std::string_view file, DesignPoint position, int depth) {
  return add_scaled(Picture::create(file), position, depth);
}

void Screen::pulse_to_mean_scale(Node* node, double factor, double seconds) const {
  // Factors of 2 and 1.5 rest at 1.75, and a `factor` of 1.2 peaks at 2.1.
  const float mean = (Scale_X + Scale_Y) / 2;
  node->run_action(
      sequence(scale_to(seconds, static_cast<float>(mean * factor)), scale_to(seconds, mean)));
}

void log_touch_point(const Touch& touch) {
  log("Toched Ended...:Point(POSX*%3.0f,POSY*%3.0f)", touch.location.x, touch.location.y);
}

}  // namespace gloamfest
