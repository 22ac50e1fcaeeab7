/*
 * Each turn of the loop delivers the waiting input, steps the device by as many frames as real
 * time calls for, draws, and sleeps until the next step is due. While the device is in the
 * background it just naps and looks for input.
 */
#include "cli/window_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "device/frame_pacer.h"

namespace cli {

namespace {

using backends::sdl::Input;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kMinimisedNap{0.1};

// False when the player has asked to leave.
bool deliver_input(backends::sdl::Window& window, device::Device& device) {
  while (const std::optional<Input> input = window.poll()) {
    const auto [x, y] = input->point;
    switch (input->kind) {
      case Input::Kind::kDown: device.down(x, y); break;
      case Input::Kind::kMove: device.move(x, y); break;
      case Input::Kind::kUp: device.up(x, y); break;
      case Input::Kind::kMinimised: device.background(); break;
      case Input::Kind::kRestored: device.foreground(); break;
      case Input::Kind::kQuit: return false;
    }
  }
  return true;
}

}  // namespace

void run_window_loop(device::Device& device, backends::sdl::Window& window,
                     backends::sdl::Renderer& renderer) {
  device::FramePacer pacer(device.fps());
  Clock::time_point last = Clock::now();
  while (deliver_input(window, device)) {
    if (device.in_background()) {
      std::this_thread::sleep_for(kMinimisedNap);
      // Keeps the time spent minimised out of the next measurement, so the game does not race to
      // catch up.
      last = Clock::now();
      continue;
    }
    const Clock::time_point now = Clock::now();
    // Measures from one turn's start to the next, so time spent drawing and sleeping counts too.
    device.frames(pacer.steps_after(Seconds(now - std::exchange(last, now)).count()));
    renderer.draw(platform::current_frame(device.director()));
    window.show(renderer.canvas());
    // Counted from the start of this turn: slow drawing shortens the sleep, and a moment already
    // past means none.
    std::this_thread::sleep_until(now + Seconds(pacer.seconds_to_next_step()));
  }
}

}  // namespace cli
