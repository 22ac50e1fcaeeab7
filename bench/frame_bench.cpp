// The game without drawing: a frame of a busy level, and building and releasing one.
// Allocation in a frame is counted through a replaced global operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/game_rig.h"

namespace {

std::atomic<std::size_t> allocation_count{0};

}  // namespace

// The counting operator new hands out malloc'd memory, so free is its match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocation_count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using bench::GameRig;
using bench::kFlightFrames;

// Target: under 2 us, and no allocation.
void step_with_five_objects_in_flight(benchmark::State& state) {
  GameRig rig;
  std::size_t allocations = 0;
  while (state.KeepRunningBatch(kFlightFrames)) {
    state.PauseTiming();
    rig.send_five_flying(1);
    state.ResumeTiming();
    const std::size_t before = allocation_count;
    rig.device.frames(kFlightFrames);
    allocations += allocation_count - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(step_with_five_objects_in_flight);

// Target: under 100 us.
void build_and_release_a_level(benchmark::State& state) {
  GameRig rig;
  for (auto _ : state) rig.open_level(1);
}
BENCHMARK(build_and_release_a_level)->Unit(benchmark::kMicrosecond);

}  // namespace
