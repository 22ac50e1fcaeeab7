#pragma once
#include <memory>

#include "platform/actions.h"
#include "platform/application.h"
#include "platform/assets.h"
#include "platform/director.h"
#include "platform/recorder.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/touch.h"

namespace platform {

struct Services {
  std::unique_ptr<AudioEngine> audio;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<DebugLog> debug_log;
  std::unique_ptr<SystemLog> system_log;
  std::unique_ptr<AdsBridge> ads;
};

// One engine instance: the scene director with its managers, the services and
// the running application. Game code reaches it through the functions below.
class Engine {
 public:
  Engine(Size visible, Services services, AssetCatalogue assets, Recorder& recorder);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  Director& director() { return director_; }
  ActionManager& actions() { return actions_; }
  Scheduler& scheduler() { return scheduler_; }
  EventDispatcher& events() { return events_; }
  AssetCatalogue& assets() { return assets_; }
  Recorder& recorder() { return recorder_; }
  AudioEngine& audio() { return *services_.audio; }
  SettingsStore& settings() { return *services_.settings; }
  DebugLog& debugLog() { return *services_.debug_log; }
  SystemLog& systemLog() { return *services_.system_log; }
  AdsBridge& ads() { return *services_.ads; }

  void setApplication(std::unique_ptr<Application> app) { app_ = std::move(app); }
  Application* application() const { return app_.get(); }
  void setContextAttributes(ContextAttributes a) { context_ = a; }
  ContextAttributes contextAttributes() const { return context_; }

  // Makes the engine layer's own set-up of the next n layers fail, so callers'
  // handling of a layer that could not be made can be exercised.
  void failLayerSetups(int n) { failing_setups_ = n; }
  bool layerSetupSucceeds();

  void touchBegan(Touch& touch);
  void touchMoved(Touch& touch);
  void touchEnded(Touch& touch);

  // Arrival order of nodes added to a parent, counted per engine.
  std::uint64_t nextArrival() { return ++arrivals_; }

  // Detaches a node that is going away from its actions, timers and listeners.
  void forget(const Node* node);

 private:
  Recorder& recorder_;
  Services services_;
  AssetCatalogue assets_;
  ActionManager actions_;
  Scheduler scheduler_;
  EventDispatcher events_;
  ContextAttributes context_;
  int failing_setups_ = 0;
  std::uint64_t arrivals_ = 0;
  std::unique_ptr<Application> app_;
  Director director_;
};

Director& director();
AudioEngine& audio();
SettingsStore& settings();
AdsBridge& ads();
SystemLog& system_log();
EventDispatcher& event_dispatcher();
// One printf-style line on the debug log.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] std::string format(const char* format, ...);

}  // namespace platform
