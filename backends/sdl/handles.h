#pragma once
// Owning pointers to SDL's objects, for headers that do not want SDL's own.

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace backends::sdl {

struct Release {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using Handle = std::unique_ptr<T, Release>;

// Keeps one of SDL's subsystems (an SDL_INIT_ flag) started, if it would start.
class Subsystem {
 public:
  explicit Subsystem(unsigned flag);
  ~Subsystem();
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  bool started() const { return started_; }

 private:
  unsigned flag_;
  bool started_;
};

// The libraries under SDL print pages of their own about a missing device or a bad file. While one
// of these exists standard error goes nowhere, and the player gets our one line instead.
class Hush {
 public:
  Hush();
  ~Hush();
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;

 private:
  int saved_;
};

}  // namespace backends::sdl
