// A snapshot of an open game of the full-size synthetic era: the player's house with 50
// convoys, every market stocked, the JSON object and the numeric grid (refilled with live
// prices for every market and good) built each time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "derived.hpp"
#include "full_world.hpp"
#include "house_rec.hpp"
#include "json/write.hpp"
#include "ledger.hpp"
#include "state.hpp"

namespace {

constexpr std::size_t kConvoys = 50;

sim::boundary::Game snapshot_game() {
  const std::unique_ptr<const sim::world::World> world = sim::bench::full_size_world("snapshot");
  sim::state::State state = sim::bench::stocked_game(*world, 1000, 20);
  sim::bench::add_player_house(*world, state, kConvoys);
  sim::Sim game_sim{*world, std::move(state), {}};
  game_sim.derived = sim::derived::Derived::rebuild(game_sim.world, game_sim.state);
  game_sim.derived.threads = 1;
  return sim::boundary::Game::around(std::move(game_sim));
}

void BM_Snapshot(benchmark::State& s) {
  sim::boundary::Game game = snapshot_game();
  game.sim.state.day = 30;
  benchmark::DoNotOptimize(game.snapshot());  // the lists take their storage once
  for (auto _ : s) {
    boost::json::value v = game.snapshot();
    benchmark::DoNotOptimize(v);
  }
  s.counters["cells"] = static_cast<double>(game.nums.prices.size());
  s.counters["edges"] = static_cast<double>(game.sim.world.routes.size());
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

// The same with the object written out as the text the host receives.
void BM_SnapshotText(benchmark::State& s) {
  sim::boundary::Game game = snapshot_game();
  game.sim.state.day = 30;
  benchmark::DoNotOptimize(game.snapshot());
  std::size_t bytes = 0;
  for (auto _ : s) {
    const std::string text = sim::json::to_text(game.snapshot());
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  s.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SnapshotText)->Unit(benchmark::kMillisecond);

}  // namespace
