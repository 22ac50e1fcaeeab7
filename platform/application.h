#pragma once
#include <memory>

namespace platform {

// The app's object that the platform calls back into.
class Application {
 public:
  virtual ~Application() = default;
  virtual void initContextAttributes() = 0;
  virtual bool didFinishLaunching() = 0;
  virtual void didEnterBackground() = 0;
  virtual void willEnterForeground() = 0;
};

// The platform keeps the one running application; the caller lets it go.
void set_running_application(std::unique_ptr<Application> app);
Application* running_application();

}  // namespace platform
