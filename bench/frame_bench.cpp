// One frame of a busy scene, and building and releasing one. Allocation in a
// quiet frame is counted through a replaced global operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "device/device.h"

namespace {

std::atomic<std::size_t> g_allocations{0};

}  // namespace

// The counting operator new hands out malloc'd memory, so free is its match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace platform;

// About 60 pictures, 30 running actions (moves, scales, rotations) and a few
// timers, like a level in play.
std::unique_ptr<Scene> busy_scene() {
  auto scene = Scene::create("bench");
  auto layer = std::make_unique<Layer>();
  for (int i = 0; i < 60; ++i) {
    std::string file = "Real_Object_lvl_1_";
    file += std::to_string(i % 10 + 1);
    file += ".png";
    auto p = Picture::create(file);
    p->setPosition(static_cast<float>(17 * i % 1024), static_cast<float>(13 * i % 768));
    Picture* raw = layer->addChild(std::move(p), i % 3);
    switch (i % 6) {
      case 0:
        raw->runAction(repeat_forever(sequence(move_to(2.0, {500, 300}), move_to(2.0, {10, 10}))));
        break;
      case 1:
        raw->runAction(repeat_forever(sequence(scale_to(1.0, 1.5f), scale_to(1.0, 1.0f))));
        break;
      case 2: raw->runAction(repeat_forever(rotate_by(1.0, 360))); break;
      default: break;
    }
  }
  for (int t = 0; t < 4; ++t) {
    std::string key = "tick";
    key += std::to_string(t);
    layer->schedule([](float) { benchmark::ClobberMemory(); }, 0.25 * (t + 1), key);
  }
  scene->addChild(std::move(layer));
  return scene;
}

void BM_BusyFrame(benchmark::State& state) {
  device::Device dev(device::DeviceOptions{});
  dev.director().runWithScene(busy_scene());
  dev.frames(2);
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    dev.frame();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["nodes_drawn"] = static_cast<double>(dev.director().drawnNodes());
}
BENCHMARK(BM_BusyFrame);

void BM_BuildAndReleaseScene(benchmark::State& state) {
  device::Device dev(device::DeviceOptions{});
  dev.director().runWithScene(Scene::create("empty"));
  dev.frame();
  for (auto _ : state) {
    dev.director().replaceScene(busy_scene());
    dev.frame();  // switches in the new scene and releases the old one
  }
}
BENCHMARK(BM_BuildAndReleaseScene);

}  // namespace

BENCHMARK_MAIN();
