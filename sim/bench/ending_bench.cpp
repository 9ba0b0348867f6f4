// What the ending costs where it runs often: the achievements' evaluation, which runs after
// every double-hour once the host tracks them, and the monthly note and solvency check of
// every house, on a new game of the full-size synthetic era.
#include <benchmark/benchmark.h>

#include <memory>

#include "full_world.hpp"

#include "house.hpp"
#include "ledger.hpp"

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
  auto& state = out->state;
  const auto& world = full_world();
  const sim::ids::HouseIx ix{static_cast<sim::ids::HouseIx::rep>(state.houses.size())};
  sim::house::House house;
  house.id = "player";
  house.name = "Player";
  house.is_player = true;
  house.seat = sim::ids::Mkt{0};
  house.holder = state.holders.alloc(sim::holders::HolderKind::House, world.area_of_market[0],
                                     std::nullopt, ix.v);
  std::optional<sim::ledger::Accounts> books;
  sim::ledger::create(state, books, house.holder, false, 1'000'000'000.0);
  for (std::size_t c = 0; c < 50; ++c) {
    sim::house::kin::Kin man;
    man.id = static_cast<std::uint32_t>(0x90000000u + c);
    man.name = "Kin " + std::to_string(c);
    house.kin.push_back(man);
    sim::house::Convoy convoy;
    convoy.id = static_cast<std::uint32_t>(1000 + c);
    convoy.at = sim::ids::Mkt{static_cast<std::uint16_t>(c * 7 % world.province_count)};
    convoy.cargo.assign(world.goods.size(), 0);
    convoy.cost_basis.assign(world.goods.size(), 0);
    house.convoys.push_back(std::move(convoy));
  }
  house.head = house.kin.front().id;
  state.houses.list.push_back(std::move(house));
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
