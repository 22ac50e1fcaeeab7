#pragma once
// Image buttons, and the row that lays them out and serves their touches.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/visuals.h"

namespace platform {

class ImageButton : public Node {
 public:
  ImageButton(std::string_view normal_file, std::string_view pressed_file,
              std::function<void()> callback);
  void set_normal_picture(std::string_view file);
  const Picture* normal_picture() const { return normal_; }
  const Picture* pressed_picture() const { return pressed_; }
  void set_enabled(bool enabled);
  bool is_enabled() const { return enabled_; }
  bool is_pressed() const { return pressed_->is_visible(); }

 private:
  friend class ButtonRow;
  Picture* add_face(std::string_view file);
  void set_pressed(bool pressed);

  Picture* normal_;
  Picture* pressed_;
  std::function<void()> callback_;
  bool enabled_ = true;
};

// Image buttons side by side around the row's position. The row claims a touch only on a visible,
// enabled button, so taps elsewhere reach what lies below.
class ButtonRow : public Node {
 public:
  ButtonRow();
  ImageButton* add_button(std::string_view normal_file, std::string_view pressed_file,
                          std::function<void()> callback);
  // Lays the buttons out at their present scale, `padding` points apart.
  void align_horizontally(float padding);

 private:
  ImageButton* button_at(Vec2 on_screen) const;
  void hold(ImageButton* button);
  void release_at(Vec2 on_screen);

  std::vector<ImageButton*> buttons_;
  ImageButton* held_ = nullptr;
};

}  // namespace platform
