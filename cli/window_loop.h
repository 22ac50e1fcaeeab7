#pragma once
// Plays a started device in a window, in real time, until the player closes it.

#include "backends/sdl/renderer.h"
#include "backends/sdl/window.h"
#include "device/device.h"

namespace cli {

void run_window_loop(device::Device& device, backends::sdl::Window& window,
                     backends::sdl::Renderer& renderer);

}  // namespace cli
