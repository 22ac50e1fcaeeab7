#include "backends/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace backends::sdl {

namespace {

// The largest rectangle of the scene's shape, centred in `width` x `height` pixels.
SDL_Rect letterbox(platform::Size scene, int width, int height) {
  const double scale = std::min(width / double{scene.width}, height / double{scene.height});
  const int w = std::max(1, static_cast<int>(std::lround(scene.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(scene.height * scale)));
  return {(width - w) / 2, (height - h) / 2, w, h};
}

SDL_Rect opening_size(platform::Size scene) {
  int width = static_cast<int>(scene.width), height = static_cast<int>(scene.height);
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    width = std::min(width, desktop.w);
    height = std::min(height, desktop.h);
  }
  return letterbox(scene, width, height);
}

void paint_bars(SDL_Surface& screen, const SDL_Rect& box) {
  const int right = box.x + box.w, bottom = box.y + box.h;
  const SDL_Rect bars[] = {{0, 0, screen.w, box.y},
                           {0, bottom, screen.w, screen.h - bottom},
                           {0, 0, box.x, screen.h},
                           {right, 0, screen.w - right, screen.h}};
  SDL_FillRects(&screen, bars, std::size(bars), SDL_MapRGB(screen.format, 0, 0, 0));
}

}  // namespace

Window::Window(const char* title, platform::Size scene) : scene_(scene), video_(SDL_INIT_VIDEO) {
  // Without a display SDL does not fail: it picks a driver that shows nothing.
  const std::string driver = video_.started() ? SDL_GetCurrentVideoDriver() : "dummy";
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") throw NoDisplay();
  // X takes our pixels as they are. Left to itself SDL sends them through OpenGL, which without
  // a GPU costs several times the drawing. The other drivers have no other way.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the left button
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const SDL_Rect size = opening_size(scene);
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                 size.h, SDL_WINDOW_RESIZABLE));
  if (!window_ || !SDL_GetWindowSurface(window_.get()))
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

platform::Vec2 Window::to_scene(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const SDL_Rect box = letterbox(scene_, width, height);
  // From the middle of the pixel, so that none in the bars counts as the scene's edge.
  return {static_cast<float>((x + 0.5 - box.x) / box.w * scene_.width),
          static_cast<float>((1 - (y + 0.5 - box.y) / box.h) * scene_.height)};
}

std::optional<Input> Window::poll() {
  using Kind = Input::Kind;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: return Input{Kind::kQuit};
      case SDL_MOUSEMOTION: return Input{Kind::kMove, to_scene(event.motion.x, event.motion.y)};
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) break;
        const platform::Vec2 point = to_scene(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONUP) return Input{Kind::kUp, point};
        // A click in the bars is no touch, or it would count as a miss.
        if (platform::Rect{0, 0, scene_.width, scene_.height}.contains(point))
          return Input{Kind::kDown, point};
        break;
      }
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return Input{Kind::kMinimised};
        // A window that was maximised when it was minimised comes back as maximised.
        if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          return Input{Kind::kRestored};
        break;
      default: break;
    }
  }
  return std::nullopt;
}

void Window::show(SDL_Surface& frame) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());  // a new one after each resize
  if (!screen) return;
  SDL_Rect box = letterbox(scene_, screen->w, screen->h);
  paint_bars(*screen, box);
  // Scaling the finished frame once is far cheaper than scaling every picture. The smooth scaler
  // only works between surfaces of one format.
  const bool same_size = box.w == frame.w && box.h == frame.h;
  if (same_size || SDL_SoftStretchLinear(&frame, nullptr, screen, &box) != 0)
    SDL_BlitScaled(&frame, nullptr, screen, &box);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace backends::sdl
