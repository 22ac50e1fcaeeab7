#pragma once
// Draws frames into a canvas of the visible size, in software: it needs no display, and a window
// and a `snap` get the same pixels.

#include <map>
#include <optional>
#include <span>
#include <string>

#include "backends/sdl/fonts.h"
#include "backends/sdl/handles.h"
#include "backends/sdl/particles.h"
#include "backends/sdl/textures.h"
#include "platform/draw_list.h"

namespace backends::sdl {

class Renderer {
 public:
  // Throws std::runtime_error for a size too large to draw.
  Renderer(platform::Size size, platform::AssetCatalogue& assets);

  void draw(const platform::Frame& frame);
  // The frame drawn last.
  SDL_Surface& canvas() { return *canvas_; }
  bool save_png(const std::string& file);

 private:
  void draw_scene(std::span<const platform::DrawItem> items);
  void draw_backdrop(std::span<const platform::DrawItem> items);
  bool is_backdrop(const platform::DrawItem& item) const;
  void draw_item(const platform::DrawItem& item);
  void draw_content(const platform::DrawItem& item, const platform::PictureContent& picture);
  void draw_content(const platform::DrawItem& item, const platform::TextContent& text);
  void draw_content(const platform::DrawItem& item, const platform::ParticlesContent& effect);
  Handle<SDL_Surface> decode(const platform::PictureAsset& asset);
  const std::optional<ParticleDefinition>& definition(std::string_view file);

  platform::AssetCatalogue& assets_;
  Handle<SDL_Surface> canvas_;
  Handle<SDL_Surface> outgoing_;  // the leaving scene, during a transition
  Handle<SDL_Renderer> renderer_;
  Textures textures_;
  Fonts fonts_;
  std::map<std::string, std::optional<ParticleDefinition>> definitions_;
};

}  // namespace backends::sdl
