// Departure quotes and the trip quote on the full-size synthetic era: a laden quote
// between two distant province markets (road choice, freight legs, crossings, tolls and
// days), and the trip quote of a standing convoy whose wished purchase the house can pay
// only in part, so that its share is searched.
#include <benchmark/benchmark.h>

#include <memory>

#include "derived.hpp"
#include "full_world.hpp"
#include "holders.hpp"
#include "house/trip_quote.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "movement/depart.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace {

const sim::world::World& full_world() {
  static const auto world = sim::bench::full_size_world("depart");
  return *world;
}

// An opened game whose markets all hold a thousand units of every good, with one house
// at the first market and a standing convoy (id 1, no transport) there.
struct Game {
  sim::state::State state;
  sim::derived::Derived derived;
  sim::ids::HouseIx house{0};
  bool ok = false;
};

Game open_game(std::int64_t coin) {
  const sim::world::World& world = full_world();
  Game g;
  g.state = sim::bench::stocked_game(world, 1000, 20);
  const std::size_t goods = world.goods.size();
  sim::house::House h;
  h.id = "bench";
  h.seat = sim::ids::Mkt{0};
  h.holder = g.state.holders.push(sim::holders::HolderKind::House, world.area_of_market[0],
                                  std::nullopt,
                                  static_cast<std::uint32_t>(g.state.houses.size()));
  g.state.holders.coin[h.holder.i()] = coin;
  sim::house::Convoy c;
  c.id = 1;
  c.at = sim::ids::Mkt{0};
  c.cargo.assign(goods, 0);
  c.cost_basis.assign(goods, 0);
  h.convoys.push_back(c);
  g.house = sim::ids::HouseIx{static_cast<std::uint16_t>(g.state.houses.size())};
  g.state.houses.list.push_back(std::move(h));
  g.derived = sim::derived::Derived::rebuild(world, g.state);
  g.derived.threads = 1;
  g.ok = true;
  return g;
}

// The province market farthest by laden days from the first market, for carts.
sim::ids::Mkt far_market(const sim::world::World& world) {
  sim::ids::Mkt best{1};
  double most = 0;
  for (std::size_t m = 1; m < world.province_count; ++m) {
    const double d = world.paths.days(2, 0, m, true);
    if (d < 1e300 && d > most) {
      most = d;
      best = sim::ids::Mkt{static_cast<std::uint16_t>(m)};
    }
  }
  return best;
}

void BM_QuoteDeparture(benchmark::State& bench) {
  const sim::world::World& world = full_world();
  Game g = open_game(1'000'000);
  if (!g.ok) return;
  sim::movement::QuoteRequest r;
  r.start = sim::ids::Mkt{0};
  r.end = far_market(world);
  r.cargo = {{sim::ids::Good{0}, 500 * 1'000'000}, {sim::ids::Good{1}, 200 * 1'000'000}};
  r.mask = 2;
  const sim::ids::Holder payer = g.state.houses.list[g.house.i()].holder;
  const auto first = sim::movement::quote_departure(world, g.state, g.derived, payer, 1.0, r);
  if (!first) {
    bench.SkipWithError("no quote between the two markets");
    return;
  }
  bench.counters["edges"] = static_cast<double>(first->path.size());
  bench.counters["payments"] = static_cast<double>(first->payments.size());
  for (auto _ : bench) {
    auto q = sim::movement::quote_departure(world, g.state, g.derived, payer, 1.0, r);
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_QuoteDeparture)->Unit(benchmark::kMicrosecond);

void BM_TripQuoteSearch(benchmark::State& bench) {
  const sim::world::World& world = full_world();
  Game g = open_game(2'000);
  if (!g.ok) return;
  const sim::ids::Mkt to = far_market(world);
  const sim::house::quote::BuyList buy = {{sim::ids::Good{0}, 400}, {sim::ids::Good{1}, 300}};
  const auto first = sim::house::quote::trip(world, g.state, g.derived, g.house, 1, to, buy);
  if (!first) {
    bench.SkipWithError("no trip quote between the two markets");
    return;
  }
  bench.counters["share"] = first->share;
  for (auto _ : bench) {
    auto q = sim::house::quote::trip(world, g.state, g.derived, g.house, 1, to, buy);
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_TripQuoteSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
