// Drawing the real game. Each figure is one frame, with the decoding of new pictures averaged in.

#include "app/native_entry.h"
#include "backends/sdl/renderer.h"
#include "backends/sdl/window.h"
#include "bench/game_rig.h"

namespace {

using backends::sdl::Renderer;
using bench::GameRig;
using platform::Size;
using platform::TransitionKind;

// Runs `prepare` off the clock, then `frames` frames on it, over and over.
void draw_frames(benchmark::State& state, Size size, int frames, const auto& prepare,
                 backends::sdl::Window* window = nullptr) {
  GameRig rig(size);
  Renderer renderer(size, rig.assets);
  while (state.KeepRunningBatch(frames)) {
    state.PauseTiming();
    prepare(rig);
    state.ResumeTiming();
    for (int i = 0; i < frames; ++i) {
      rig.device.frames(1);
      renderer.draw(platform::current_frame(rig.device.director()));
      if (window) window->show(renderer.canvas());
    }
  }
}

void busy_level(GameRig& rig) { rig.send_five_flying(8); }

// Target: 3 ms at 1024 x 768, and 9 ms at 2048 x 1536.
void draw_level(benchmark::State& state, Size size) {
  draw_frames(state, size, bench::kFlightFrames, busy_level);
}
BENCHMARK_CAPTURE(draw_level, 1024x768, Size{1024, 768})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_level, 2048x1536, Size{2048, 1536})->Unit(benchmark::kMillisecond);

// The same targets, for a 1024 x 768 scene shown in a window of that size.
void show_level_in_window(benchmark::State& state, Size size) {
  try {
    backends::sdl::Window window("Benchmark", size);
    draw_frames(state, {1024, 768}, bench::kFlightFrames, busy_level, &window);
  } catch (const backends::sdl::NoDisplay& error) {
    state.SkipWithError(error.what());
  }
}
BENCHMARK_CAPTURE(show_level_in_window, 1024x768, Size{1024, 768})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(show_level_in_window, 2048x1536, Size{2048, 1536})->Unit(benchmark::kMillisecond);

// From nothing to the main screen in a window. Target: 0.25 s.
void first_frame(benchmark::State& state) try {
  for (auto _ : state) {
    GameRig rig;
    Renderer renderer({1024, 768}, rig.assets);
    backends::sdl::Window window("Benchmark", {1024, 768});
    rig.device.start([] { gloamfest_native_init(nullptr, nullptr); });
    renderer.draw(platform::current_frame(rig.device.director()));
    window.show(renderer.canvas());
  }
} catch (const backends::sdl::NoDisplay& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(first_frame)->Unit(benchmark::kMillisecond);

// Target: 8 ms.
void draw_transition(benchmark::State& state, TransitionKind kind) {
  draw_frames(state, {1024, 768}, 58, [kind](GameRig& rig) {
    rig.send_five_flying(8);
    rig.open_level(2, kind);
  });
}
BENCHMARK_CAPTURE(draw_transition, fade, TransitionKind::kFade)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_transition, tiles, TransitionKind::kTileFadeBottomLeft)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_transition, rows, TransitionKind::kRowFadeDown)
    ->Unit(benchmark::kMillisecond);

}  // namespace
