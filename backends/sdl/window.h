#pragma once
// The desktop window: it shows finished frames, letterboxed, and reports what the player does.

#include <optional>
#include <stdexcept>

#include "backends/sdl/handles.h"
#include "platform/geometry.h"

namespace backends::sdl {

struct NoDisplay : std::runtime_error {
  NoDisplay() : std::runtime_error("there is no display to open a window on") {}
};

struct Input {
  enum class Kind { kDown, kMove, kUp, kMinimised, kRestored, kQuit };
  Kind kind;
  platform::Vec2 point = {};  // in screen points of the scene
};

class Window {
 public:
  // Opens at the scene's size, or as much smaller as the desktop demands. Throws when it cannot.
  Window(const char* title, platform::Size scene);

  // The next input, without waiting for one. Ctrl-C and SIGTERM come as a quit.
  std::optional<Input> poll();
  void show(SDL_Surface& frame);

 private:
  platform::Vec2 to_scene(int x, int y) const;

  platform::Size scene_;
  Subsystem video_;
  Handle<SDL_Window> window_;
};

}  // namespace backends::sdl
