/*
 * Draws text as white letters over a dark, slightly larger copy of themselves. Fonts are opened on
 * first use and kept by name, so later texts only set a size and render. A name can have several
 * candidate files, which are tried in order until one yields glyphs.
 */
#include "backends/sdl/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace backends::sdl {

class Fonts::Font {
 public:
  // The size here is only a start, as each render sets its own. A failed open leaves a null
  // pointer, which `render` checks.
  explicit Font(const std::filesystem::path& file)
      : font_(TTF_OpenFont(file.c_str(), 12), TTF_CloseFont) {}

  Handle<SDL_Surface> render(const std::string& text, int size) {
    if (!font_ || TTF_SetFontSize(font_.get(), size) != 0) return nullptr;
    // The rim is a twentieth of the size but at least one pixel: size 40 gives 2, and size 12
    // gives 1.
    const int rim = std::max(1, size / 20);
    const Handle<SDL_Surface> letters = stamp(text, 0, {255, 255, 255, 255});
    Handle<SDL_Surface> outlined = stamp(text, rim, {23, 10, 36, 255});
    if (!letters || !outlined) return nullptr;
    // The outlined copy extends one rim beyond the letters on each side, so the white letters are
    // shifted by that much to sit centred in it.
    SDL_Rect inside{rim, rim, letters->w, letters->h};
    SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inside);
    return outlined;
  }

 private:
  Handle<SDL_Surface> stamp(const std::string& text, int outline, SDL_Color color) {
    TTF_SetFontOutline(font_.get(), outline);
    return Handle<SDL_Surface>(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), color));
  }

  std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font_;
};

Fonts::Fonts(platform::AssetCatalogue& assets) : assets_(assets) { TTF_Init(); }

Fonts::~Fonts() {
  // Fonts must be closed while the library is still running, and the map itself would be destroyed
  // only after this body.
  fonts_.clear();
  TTF_Quit();
}

std::unique_ptr<Fonts::Font> Fonts::open(std::string_view file) {
  constexpr std::string_view kNoText = "no text";
  if (!assets_.find(file, kNoText)) return nullptr;
  const auto paths = assets_.find_all(file);
  for (const auto& path : paths) {
    auto font = std::make_unique<Font>(path);
    // A file that was cut off can still open, and then has no glyphs.
    if (font->render("0123456789", 12)) return font;
    assets_.warn(path, "is not a font that can be read",
                 &path == &paths.back() ? kNoText : "the game's own font");
  }
  return nullptr;
}

Handle<SDL_Surface> Fonts::render(const platform::TextContent& text, double zoom) {
  // A failed open is stored as null too, so the search and its warnings are not repeated for every
  // text.
  const auto [entry, is_new] = fonts_.try_emplace(std::string(text.font_file));
  if (is_new) entry->second = open(text.font_file);
  if (!entry->second) return nullptr;
  const int size = std::max(1, static_cast<int>(std::lround(text.font_size * zoom)));
  return entry->second->render(std::string(text.text), size);
}

}  // namespace backends::sdl
