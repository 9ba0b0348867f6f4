// A house's purchase and sale at one market of the full-size synthetic era: the quote of a
// purchase that the house's coin cuts short (each step of its search plans the bill on a
// fresh copy of the exchange pools), a purchase carried through and sold back, and a sale's
// quote.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "full_world.hpp"
#include "derived.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "holders.hpp"
#include "house/trade.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace {

using sim::house::trade::Purchase;
using sim::house::trade::Sale;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const sim::world::World& full_world() {
  static const auto world = sim::bench::full_size_world("trade");
  return *world;
}

// An opened game with one house at the first market, trading its first good. The game's
// opening does not fill the market grid yet, so the bench gives every market its goods: a
// thousand units of each, usually asked for twenty a day, and coin of its own.
struct Game {
  sim::state::State state;
  sim::derived::Derived derived;
  sim::ids::HouseIx house{0};
  sim::ids::Mkt market{0};
  sim::ids::Good good{0};
  bool ok = false;
};

Game open_game(std::int64_t coin) {
  const sim::world::World& world = full_world();
  Game g;
  g.state = sim::bench::stocked_game(world, 1000, 20);
  for (std::size_t m = 0; m < world.all_markets; ++m) g.state.holders.coin[m] = 1'000'000'000;
  sim::house::House h;
  h.id = "bench";
  h.seat = g.market;
  h.holder = g.state.holders.push(sim::holders::HolderKind::House,
                                  world.area_of_market[g.market.i()], std::nullopt,
                                  static_cast<std::uint32_t>(g.state.houses.size()));
  g.state.holders.coin[h.holder.i()] = coin;
  g.house = sim::ids::HouseIx{static_cast<std::uint16_t>(g.state.houses.size())};
  g.state.houses.list.push_back(std::move(h));
  g.derived = sim::derived::Derived::rebuild(world, g.state);
  g.derived.threads = 1;
  g.ok = true;
  return g;
}

// The house holds a few hundred wen, so the purchase of the whole stock is cut to what the
// purses pay for.
void BM_PurchaseQuoteCutByThePurses(benchmark::State& bench) {
  const sim::world::World& world = full_world();
  Game g = open_game(300);
  if (!g.ok) return;
  sim::ids::Qty units = 0;
  for (auto _ : bench) {
    Purchase p = Purchase::make(world, g.state, g.house, g.market, g.good, false, 0,
                                std::nullopt, false, false, std::nullopt);
    // The man's pocket takes as much again: a line of the bill that the purses must meet.
    p.pocket_share = 1;
    const auto q = p.quote(world, g.state, g.derived, kNaN, 1e12, kInf);
    units = q.units;
    benchmark::DoNotOptimize(q);
  }
  bench.counters["units"] = static_cast<double>(units);
}
BENCHMARK(BM_PurchaseQuoteCutByThePurses)->Unit(benchmark::kMicrosecond);

// Five units bought (made, quoted and finished) and sold back, so the cell stays as it was.
void BM_PurchaseThenSale(benchmark::State& bench) {
  const sim::world::World& world = full_world();
  Game g = open_game(100'000'000);
  if (!g.ok) return;
  for (auto _ : bench) {
    const Purchase p = Purchase::make(world, g.state, g.house, g.market, g.good, false, 0,
                                      std::nullopt, false, false, std::nullopt);
    const auto q = p.quote(world, g.state, g.derived, 5, 1e12, kInf);
    auto bought = p.finish(world, g.state, g.derived, q.units, q.cost, 0, false, nullptr);
    if (!bought) return bench.SkipWithError(bought.error().message.c_str());
    auto sold = sim::house::trade::sell(world, g.state, g.derived, g.house, g.market, g.good,
                                        false, 0, false, false,
                                        static_cast<double>(bought->first) / 1e6, 0, 1);
    if (!sold) return bench.SkipWithError(sold.error().message.c_str());
    benchmark::DoNotOptimize(sold);
  }
}
BENCHMARK(BM_PurchaseThenSale)->Unit(benchmark::kMicrosecond);

void BM_SaleQuote(benchmark::State& bench) {
  const sim::world::World& world = full_world();
  Game g = open_game(1000);
  if (!g.ok) return;
  for (auto _ : bench) {
    const Sale s = Sale::make(world, g.state, g.derived, g.house, g.market, g.good, false, 0,
                              std::nullopt, false, false, 0, 1);
    const auto q = s.quote(world, g.state, g.derived, 50);
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_SaleQuote)->Unit(benchmark::kMicrosecond);

}  // namespace
