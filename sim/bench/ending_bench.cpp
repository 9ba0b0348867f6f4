// What the ending costs where it runs often: the achievements' evaluation, which runs after
// every double-hour once the host tracks them, and the monthly note and solvency check of
// every house, on a new game of the full-size synthetic era.
#include <benchmark/benchmark.h>

#include <memory>

#include "full_world.hpp"

#include "boundary/achievements.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace {

const sim::world::World& full_world() {
  static const auto world = sim::bench::full_size_world("ending");
  return *world;
}

struct Opened {
  sim::state::State state;
  sim::derived::Derived derived;
};

std::unique_ptr<Opened> opened(benchmark::State& bench) {
  auto s = sim::state::open_mission(full_world(), 7, {}, std::nullopt);
  if (!s) {
    bench.SkipWithError(s.error().message.c_str());
    return nullptr;
  }
  auto out = std::make_unique<Opened>();
  out->state = std::move(*s);
  // A player's house with kin and convoys, so that the achievements and the month's
  // solvency check have a house to look at.
  sim::bench::add_player_house(full_world(), out->state, 50);
  out->derived = sim::derived::Derived::rebuild(full_world(), out->state);
  return out;
}

void BM_AchievementsEvaluate(benchmark::State& bench) {
  auto game = opened(bench);
  if (!game) return;
  sim::boundary::achievements::Achievements record;
  for (auto _ : bench) {
    sim::boundary::achievements::evaluate(full_world(), game->state, record);
    benchmark::DoNotOptimize(record);
  }
}

void BM_EndingMonthlyClose(benchmark::State& bench) {
  auto game = opened(bench);
  if (!game) return;
  for (auto _ : bench) {
    auto r = sim::ending::close_monthly(full_world(), game->state, game->derived);
    if (!r) {
      bench.SkipWithError(r.error().message.c_str());
      return;
    }
  }
  bench.counters["houses"] = static_cast<double>(game->state.houses.size());
}

}  // namespace

BENCHMARK(BM_AchievementsEvaluate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndingMonthlyClose)->Unit(benchmark::kMicrosecond);
