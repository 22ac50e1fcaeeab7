#pragma once
// Music and effects on the machine's sound device.

#include <memory>

#include "platform/assets.h"
#include "platform/services.h"

namespace backends::sdl {

// Without a sound device: one warning, and an engine that plays nothing.
std::unique_ptr<platform::AudioEngine> open_audio(platform::AssetCatalogue& assets,
                                                  const platform::LineSink& warn);

}  // namespace backends::sdl
