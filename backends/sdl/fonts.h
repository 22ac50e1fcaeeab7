#pragma once
// Turns a line of text into pixels.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "backends/sdl/handles.h"
#include "platform/assets.h"
#include "platform/draw_list.h"

namespace backends::sdl {

class Fonts {
 public:
  explicit Fonts(platform::AssetCatalogue& assets);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // At `zoom` times the text's font size, in white with a dark rim that keeps any tint readable
  // over any picture. Null for an empty text, and when no file of the font's name can be read.
  Handle<SDL_Surface> render(const platform::TextContent& text, double zoom);

 private:
  class Font;
  std::unique_ptr<Font> open(std::string_view file);

  platform::AssetCatalogue& assets_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace backends::sdl
