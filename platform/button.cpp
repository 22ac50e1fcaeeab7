/*
 * Shows buttons as two stacked faces, one visible at a time, and lets a row drive them from
 * touches. The row maps a touch into its own space, finds the button there and marks it as held,
 * which switches its face. Lifting the finger clears the hold first and then runs the callback if
 * that button is still under the finger.
 */
#include "platform/button.h"

namespace platform {

ImageButton::ImageButton(std::string_view normal_file, std::string_view pressed_file,
                         std::function<void()> callback)
    : Node(NodeKind::kImageButton),
      normal_(add_face(normal_file)),
      pressed_(add_face(pressed_file)),
      callback_(std::move(callback)) {
  set_content_size(normal_->content_size());
  set_pressed(false);
}

Picture* ImageButton::add_face(std::string_view file) {
  Picture* face = add_child(Picture::create(file));
  face->set_position({face->content_size().width / 2, face->content_size().height / 2});
  return face;
}

void ImageButton::set_normal_picture(std::string_view file) {
  remove_child(normal_);
  normal_ = add_face(file);
  // is_pressed() reads the other face, so it still gives the right state after this one is
  // swapped.
  normal_->set_visible(!is_pressed());
  set_content_size(normal_->content_size());
}

void ImageButton::set_enabled(bool enabled) {
  enabled_ = enabled;
  // A button disabled while held will not fire on release either, since button_at() skips it.
  if (!enabled) set_pressed(false);
}

void ImageButton::set_pressed(bool pressed) {
  normal_->set_visible(!pressed);
  pressed_->set_visible(pressed);
}

ButtonRow::ButtonRow() : Node(NodeKind::kButtonRow) {
  add_touch_listener({
      .on_began =
          [this](const Touch& touch) {
            hold(button_at(touch.location));
            return held_ != nullptr;
          },
      .on_moved = [this](const Touch& touch) { hold(button_at(touch.location)); },
      .on_ended = [this](const Touch& touch) { release_at(touch.location); },
      .on_cancelled = [this] { hold(nullptr); },
  });
}

ImageButton* ButtonRow::add_button(std::string_view normal_file, std::string_view pressed_file,
                                   std::function<void()> callback) {
  return buttons_.emplace_back(
      add_child(std::make_unique<ImageButton>(normal_file, pressed_file, std::move(callback))));
}

void ButtonRow::align_horizontally(float padding) {
  // Starting at minus one padding cancels the extra one added after the last button. Widths 100
  // and 60 with padding 20 total 180, so left starts at -90 and the centres fall at -40 and 60.
  float total = -padding;
  for (const ImageButton* button : buttons_) total += button->bounding_box().width + padding;
  float left = -total / 2;
  for (ImageButton* button : buttons_) {
    const float width = button->bounding_box().width;
    button->set_position({left + width / 2, 0});
    left += width + padding;
  }
}

ImageButton* ButtonRow::button_at(Vec2 on_screen) const {
  const Vec2 local = to_screen().inverse().apply(on_screen);
  // Searched backwards, so where buttons overlap the one added last wins.
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    ImageButton* button = *it;
    if (button->is_visible() && button->is_enabled() && button->bounding_box().contains(local))
      return button;
  }
  return nullptr;
}

// Sliding onto another button moves the hold to it, and sliding off them all passes null, which
// leaves none pressed.
void ButtonRow::hold(ImageButton* button) {
  if (held_) held_->set_pressed(false);
  held_ = button;
  if (held_) held_->set_pressed(true);
}

void ButtonRow::release_at(Vec2 on_screen) {
  // Kept aside because hold(nullptr) clears held_.
  const ImageButton* held = held_;
  hold(nullptr);
  if (!held || button_at(on_screen) != held) return;
  // A copy: the callback may release this row, and its own closure must outlive that.
  const std::function<void()> callback = held->callback_;
  callback();
}

}  // namespace platform
