/*
 * Keeps the app object in the current engine, which must exist before setting; lookup without one
 * gives null.
 */
#include "platform/application.h"

#include "platform/engine.h"

namespace platform {

void set_running_application(std::unique_ptr<Application> app) {
  Engine::current()->setApplication(std::move(app));
}

Application* running_application() {
  Engine* e = Engine::current();
  return e ? e->application() : nullptr;
}

}  // namespace platform
