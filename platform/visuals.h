#pragma once
// The three kinds of node that show something: a picture, a line of text, a particle effect.

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/node.h"

namespace platform {

class Picture : public Node {
 public:
  explicit Picture(std::string_view file);
  static std::unique_ptr<Picture> create(std::string_view file) {
    return std::make_unique<Picture>(file);
  }
  void set_picture(std::string_view file);
  void set_picture(const PictureAsset& asset);
  const PictureAsset& asset() const { return *asset_; }
  const std::string& file() const { return asset_->name; }

 private:
  const PictureAsset* asset_ = nullptr;
};

// One line of TrueType text. Its box is an estimate from the font size: nothing is hit-tested on
// a text, and a game that nobody looks at should not have to open a font.
class Text : public Node {
 public:
  Text(std::string text, std::string font_file, float font_size);
  static std::unique_ptr<Text> create(std::string text, std::string font_file, float font_size) {
    return std::make_unique<Text>(std::move(text), std::move(font_file), font_size);
  }
  void set_text(std::string text);
  const std::string& text() const { return text_; }
  const std::string& font_file() const { return font_file_; }
  float font_size() const { return font_size_; }

 private:
  std::string text_;
  std::string font_file_;
  float font_size_;
};

// The node only knows how long its effect has run; the renderer works out the particles from that.
class Particles : public Node {
 public:
  explicit Particles(std::string definition_file);
  static std::unique_ptr<Particles> create(std::string definition_file) {
    return std::make_unique<Particles>(std::move(definition_file));
  }
  const std::string& file() const { return file_; }
  // Seconds since the node began to run.
  double age() const;
  void on_enter() override;

 private:
  std::string file_;
  double started_at_ = 0;
};

}  // namespace platform
