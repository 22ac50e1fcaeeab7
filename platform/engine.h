#pragma once
// One engine: the director, what moves and hears in its scenes, the services and the running
// application. The game reaches it through the free functions at the end.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/actions.h"
#include "platform/application.h"
#include "platform/assets.h"
#include "platform/director.h"
#include "platform/services.h"
#include "platform/timers.h"
#include "platform/touch.h"

namespace platform {

class Engine {
 public:
  Engine(Size visible, Services services, AssetCatalogue& assets);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine made last; it must still exist.
  static Engine& current();

  Director& director() { return director_; }
  Actions& actions() { return actions_; }
  Timers& timers() { return timers_; }
  Touches& touches() { return touches_; }
  AssetCatalogue& assets() { return assets_; }
  const Services& services() const { return services_; }

  void set_application(std::unique_ptr<Application> app) { app_ = std::move(app); }
  Application* application() const { return app_.get(); }

  // The arrival number of the next node that is added to a parent.
  std::uint64_t next_arrival() { return ++arrivals_; }

 private:
  Services services_;
  AssetCatalogue& assets_;
  Actions actions_;
  Timers timers_;
  Touches touches_;
  std::uint64_t arrivals_ = 0;
  std::unique_ptr<Application> app_;
  // Last, so that its scenes go while the rest can still forget their nodes.
  Director director_;
};

void set_running_application(std::unique_ptr<Application> app);
Director& director();
Display& display();
AudioEngine& audio();
SettingsStore& settings();
AdsBridge& ads();
SystemLog& system_log();
// One printf-style line on the debug log.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace platform
