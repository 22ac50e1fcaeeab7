/*
 * Logs its own name, then hands over the application object through which the platform drives the
 * game.
 */
#include "app/native_entry.h"

#include <memory>

#include "app/game_application.h"
#include "platform/engine.h"

extern "C" void gloamfest_native_init(void* /*env*/, void* /*activity*/) {
  platform::system_log().write(platform::LogPriority::kDebug, "main", __func__);
  platform::set_running_application(std::make_unique<gloamfest::GameApplication>());
}
