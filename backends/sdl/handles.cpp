/*
 * Releases SDL objects, counts subsystems in and out, and silences standard error for the length
 * of a scope.
 */
#include "backends/sdl/handles.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace backends::sdl {

void Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Release::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void Release::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

Subsystem::Subsystem(unsigned flag) : flag_(flag) {
  const Hush hush;
  started_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (started_) SDL_QuitSubSystem(flag_);
  // SDL as a whole shuts down only once no subsystem is running, so the last owner to go does it.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Hush::Hush() : saved_(dup(STDERR_FILENO)) {
  if (saved_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  // Standard error now has its own copy of the descriptor, so the first one can be closed.
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

Hush::~Hush() {
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace backends::sdl
