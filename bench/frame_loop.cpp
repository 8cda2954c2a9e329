// The frame loop's cost per component update: a World with N trivial
// components against a plain loop over the same data, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

struct Ticker final : rw::Component {
  float value = 0;
  void update() override { value += 1.0f; }
};

struct PlainTicker {
  float value = 0;
  virtual ~PlainTicker() = default;
  virtual void update() { value += 1.0f; }
};

void BM_WorldFrame(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  rw::World world;
  for (int i = 0; i < n; ++i) world.createObject("t").addComponent<Ticker>();
  world.step(1.0 / 60.0);  // starts everything
  for (auto _ : state) world.step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_component"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same virtual update over heap objects, without the engine around it.
void BM_PlainLoop(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<PlainTicker>> items;
  for (int i = 0; i < n; ++i) items.push_back(std::make_unique<PlainTicker>());
  for (auto _ : state) {
    for (auto& t : items) t->update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_component"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_WorldFrame)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
