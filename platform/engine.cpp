#include "platform/engine.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>

namespace platform {

namespace {

Engine* current_engine = nullptr;

std::string format_list(const char* pattern, va_list args) {
  va_list copy;
  va_copy(copy, args);
  // A first pass with no buffer only measures. It works on a copy because reading a va_list uses
  // it up, and the second pass needs the arguments again.
  const int length = std::vsnprintf(nullptr, 0, pattern, copy);
  va_end(copy);
  if (length < 0) return {};
  std::string out(static_cast<std::size_t>(length), '\0');
  // The size given to vsnprintf includes the closing zero, which goes where the string keeps its
  // own terminator: "abc" has size 3 and needs 4.
  std::vsnprintf(out.data(), out.size() + 1, pattern, args);
  return out;
}

}  // namespace

Engine::Engine(Size visible, Services services, AssetCatalogue& assets)
    : services_(services), assets_(assets), director_(*this, visible) {
  current_engine = this;
}

Engine::~Engine() {
  // An engine made later may have taken over, and its pointer must stay.
  if (current_engine == this) current_engine = nullptr;
}

Engine& Engine::current() {
  assert(current_engine);
  return *current_engine;
}

void set_running_application(std::unique_ptr<Application> app) {
  Engine::current().set_application(std::move(app));
}

Director& director() { return Engine::current().director(); }
Display& display() { return Engine::current().services().display; }
AudioEngine& audio() { return Engine::current().services().audio; }
SettingsStore& settings() { return Engine::current().services().settings; }
AdsBridge& ads() { return Engine::current().services().ads; }
SystemLog& system_log() { return Engine::current().services().system_log; }

void log(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  const std::string line = format_list(pattern, args);
  va_end(args);
  Engine::current().services().debug_log.write(line);
}

std::string format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  std::string out = format_list(pattern, args);
  va_end(args);
  return out;
}

}  // namespace platform
