#pragma once
// The app's object, which the platform calls back into.

namespace platform {

class Application {
 public:
  virtual ~Application() = default;
  virtual void on_context_attributes() = 0;
  virtual bool on_launch() = 0;
  virtual void on_background() = 0;
  virtual void on_foreground() = 0;
};

}  // namespace platform
