/*
 * Sets the state that a visual node's box or effect is worked out from: a picture takes its size
 * from its asset, a text estimates its box from its length, and particles note the director's time
 * on entering.
 */
#include "platform/visuals.h"

#include "platform/engine.h"

namespace platform {

Picture::Picture(std::string_view file) : Node(NodeKind::kPicture) { set_picture(file); }

void Picture::set_picture(std::string_view file) { set_picture(engine().assets().picture(file)); }

void Picture::set_picture(const PictureAsset& asset) {
  // Only the address is kept, so the asset must outlive the picture.
  asset_ = &asset;
  set_content_size(asset.size);
}

Text::Text(std::string text, std::string font_file, float font_size)
    : Node(NodeKind::kText), font_file_(std::move(font_file)), font_size_(font_size) {
  set_text(std::move(text));
}

void Text::set_text(std::string text) {
  constexpr float kAdvance = 0.6f, kLineHeight = 1.25f;  // in ems
  text_ = std::move(text);
  // Counts bytes: "Score" at size 20 gets 0.6 * 20 * 5 = 60 by 1.25 * 20 = 25.
  set_content_size(
      {kAdvance * font_size_ * static_cast<float>(text_.size()), kLineHeight * font_size_});
}

Particles::Particles(std::string definition_file)
    : Node(NodeKind::kParticles), file_(std::move(definition_file)) {}

double Particles::age() const {
  return is_running() ? engine().director().time() - started_at_ : 0;
}

void Particles::on_enter() {
  Node::on_enter();
  started_at_ = engine().director().time();
}

}  // namespace platform
