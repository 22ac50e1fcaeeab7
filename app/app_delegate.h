/*
 * Receives the platform's launch, background and foreground calls and starts, pauses or resumes
 * the game accordingly.
 */
#pragma once
#include "platform/application.h"

namespace gloamfest {

class AppDelegate final : public platform::Application {
 public:
  void initContextAttributes() override;
  bool didFinishLaunching() override;
  void didEnterBackground() override;
  void willEnterForeground() override;
};

}  // namespace gloamfest
