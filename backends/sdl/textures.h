#pragma once
// Decoded pictures and texts, kept for as long as they keep being drawn.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "backends/sdl/handles.h"

namespace backends::sdl {

struct Texture {
  Handle<SDL_Texture> handle;  // null when there was nothing to make it from
  int width = 0;
  int height = 0;
};

class Textures {
 public:
  explicit Textures(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Calls `make` only when nothing is kept under `key`. The result holds until `end_frame`.
  const Texture& get(const std::string& key, const std::function<Handle<SDL_Surface>()>& make);
  // Lets go of what is no longer being drawn.
  void end_frame();

 private:
  struct Entry {
    Texture texture;
    std::uint64_t last_used = 0;
  };

  SDL_Renderer& renderer_;
  std::map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace backends::sdl
