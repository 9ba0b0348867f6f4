// One day of the game (twelve double-hours of the tick) on the sample era and on the
// full-size synthetic era (300 provinces, 1,200 counties, 80 goods), one worker thread: the
// time per day and per market-good cell.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "full_world.hpp"

#include "day.hpp"
#include "derived.hpp"
#include "first_rounds.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "../tests/source_dir.hpp"

namespace {

namespace fs = std::filesystem;

const sim::world::World& sample_world() {
  static const auto world = sim::bench::world_of(fs::path(sim::testing::source_dir()) / "eras" / "sample");
  return *world;
}

const sim::world::World& full_world() {
  static const auto world = sim::bench::full_size_world("day");
  return *world;
}

void one_day(benchmark::State& bench, const sim::world::World& world) {
  auto opened = sim::state::open_mission(world, 7, {}, std::nullopt);
  if (!opened) {
    bench.SkipWithError(opened.error().message.c_str());
    return;
  }
  sim::state::State state = std::move(*opened);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);
  sim::first_rounds(world, state, derived);
  derived.threads = 1;
  for (auto _ : bench) {
    for (int i = 0; i < 12; ++i) {
      auto r = sim::day::tick(world, state, derived);
      if (!r) {
        bench.SkipWithError(r.error().message.c_str());
        return;
      }
    }
  }
  const double cells = static_cast<double>(world.all_markets * world.goods.size());
  bench.counters["cells"] = cells;
  bench.counters["per_cell"] = benchmark::Counter(
      cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DaySample(benchmark::State& bench) { one_day(bench, sample_world()); }
void BM_DayFullSize(benchmark::State& bench) { one_day(bench, full_world()); }

BENCHMARK(BM_DaySample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DayFullSize)->Unit(benchmark::kMicrosecond);

}  // namespace
