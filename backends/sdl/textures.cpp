#include "backends/sdl/textures.h"

#include <SDL.h>

namespace backends::sdl {

namespace {
// A screen's backdrop goes as soon as the screen does. Small pictures outlast a pass of an
// animation, so that its frames are not decoded again every time round.
constexpr int kLargePixels = 512 * 512;
constexpr std::uint64_t kFramesKeptSmall = 600;
}  // namespace

const Texture& Textures::get(const std::string& key,
                             const std::function<Handle<SDL_Surface>()>& make) {
  const auto [at, is_new] = entries_.try_emplace(key);
  Entry& entry = at->second;
  entry.last_used = frame_;
  if (!is_new) return entry.texture;
  if (const Handle<SDL_Surface> pixels = make()) {
    entry.texture = {Handle<SDL_Texture>(SDL_CreateTextureFromSurface(&renderer_, pixels.get())),
                     pixels->w, pixels->h};
    SDL_SetTextureScaleMode(entry.texture.handle.get(), SDL_ScaleModeLinear);
  }
  return entry.texture;
}

void Textures::end_frame() {
  std::erase_if(entries_, [this](const auto& keyed) {
    const auto& [texture, last_used] = keyed.second;
    const bool large = texture.width * texture.height > kLargePixels;
    return frame_ - last_used > (large ? 0 : kFramesKeptSmall);
  });
  ++frame_;
}

}  // namespace backends::sdl
