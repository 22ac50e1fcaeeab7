#include "platform/engine.h"

#include <cstdarg>
#include <cstdio>

namespace platform {

namespace {
Engine* g_current = nullptr;

std::string vformat(const char* fmt, va_list args) {
  char small[256];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof small)
    return std::string(small, static_cast<std::size_t>(n));
  std::string out(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}
}  // namespace

Engine::Engine(Size visible, Services services, AssetCatalogue assets, Recorder& recorder)
    : recorder_(recorder),
      services_(std::move(services)),
      assets_(std::move(assets)),
      director_(*this, visible) {
  g_current = this;
}

Engine::~Engine() {
  // Scenes and the app go while the engine can still detach their nodes.
  director_.releaseAll();
  app_.reset();
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

bool Engine::layerSetupSucceeds() {
  if (failing_setups_ > 0) {
    --failing_setups_;
    return false;
  }
  return true;
}

void Engine::touchBegan(Touch& touch) {
  if (director_.inTransition()) return;
  events_.touchBegan(director_.runningScene(), touch);
}

void Engine::touchMoved(Touch& touch) {
  if (director_.inTransition()) return;
  events_.touchMoved(touch);
}

void Engine::touchEnded(Touch& touch) {
  if (director_.inTransition()) return;
  events_.touchEnded(touch);
}

void Engine::forget(const Node* node) {
  actions_.removeAll(node);
  scheduler_.cancelAll(node);
  events_.removeListenersFor(node);
}

Director& director() { return Engine::current()->director(); }
AudioEngine& audio() { return Engine::current()->audio(); }
SettingsStore& settings() { return Engine::current()->settings(); }
AdsBridge& ads() { return Engine::current()->ads(); }
SystemLog& system_log() { return Engine::current()->systemLog(); }
EventDispatcher& event_dispatcher() { return Engine::current()->events(); }

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string line = vformat(fmt, args);
  va_end(args);
  Engine::current()->debugLog().write(line);
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = vformat(fmt, args);
  va_end(args);
  return out;
}

}  // namespace platform
