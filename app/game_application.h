#pragma once
// The game as the platform sees it: a launch, and trips to the background and back.

#include "platform/application.h"

namespace gloamfest {

class GameApplication final : public platform::Application {
 public:
  void on_context_attributes() override;
  bool on_launch() override;
  void on_background() override;
  void on_foreground() override;
};

}  // namespace gloamfest
