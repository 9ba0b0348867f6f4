// One day's queued commands on the full-size synthetic era: 100 houses whose automation
// buys and sells a few goods through their convoys at a handful of markets, so that most
// trades meet in pools of several houses. Everything runs as in the game: the houses' own
// trade orders prepare the pooled lines, the pools settle at one price, and each order is
// finished and booked.
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "full_world.hpp"

#include "derived.hpp"
#include "holders.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "orders/kind_rec.hpp"
#include "orders.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace {

namespace k = sim::orders::kind;

constexpr std::uint16_t kHouses = 100;
constexpr std::uint16_t kMarkets = 8;
constexpr std::uint16_t kGoods = 5;

const sim::world::World& queue_world() {
  static const auto world = sim::bench::full_size_world("queue");
  return *world;
}

void BM_QueuePooledTrades(benchmark::State& bench) {
  const sim::world::World& world = queue_world();
  sim::state::State state = sim::bench::stocked_game(world, 500, 40);
  for (std::uint16_t h = 0; h < kHouses; ++h) {
    sim::house::House house;
    house.id = fmt::format("house-{:03}", (h * 37) % kHouses);
    house.holder = state.holders.push(sim::holders::HolderKind::House, sim::ids::Area{0},
                                      std::nullopt, static_cast<std::uint32_t>(state.houses.size()));
    state.holders.coin[house.holder.v] = 1'000'000;
    sim::house::Convoy convoy;
    convoy.id = 1;
    convoy.at = sim::ids::Mkt{static_cast<std::uint16_t>(h % kMarkets)};
    convoy.cargo.assign(world.goods.size(), sim::ids::qty(20));
    convoy.cost_basis.assign(world.goods.size(), 0);
    house.convoys.push_back(std::move(convoy));
    state.houses.list.push_back(std::move(house));
  }
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);

  // Each house: a sale and a purchase at its convoy's market, a refused order, then
  // another purchase.
  std::vector<sim::orders::Command> day;
  std::uint32_t id = 1;
  auto add = [&](std::uint16_t h, sim::orders::Kind kind) {
    sim::orders::Order order;
    order.kind = std::move(kind);
    order.by = sim::orders::By::Auto;
    order.system = sim::orders::System::Trade;
    day.push_back(sim::orders::Command{id++, sim::ids::HouseIx{h}, std::move(order)});
  };
  for (std::uint16_t h = 0; h < kHouses; ++h) {
    const sim::ids::Mkt m{static_cast<std::uint16_t>(h % kMarkets)};
    const sim::ids::Good g{static_cast<std::uint16_t>(h % kGoods)};
    const sim::ids::Good g2{static_cast<std::uint16_t>((h + 1) % kGoods)};
    add(h, sim::orders::Kind{k::Sell{sim::orders::TradeTarget::Convoy, 1, m, g2, 4, 0.5, false}});
    add(h, sim::orders::Kind{k::Buy{sim::orders::TradeTarget::Convoy, 1, m, g, 6, 1e6}});
    add(h, sim::orders::Kind{k::EndLease{m}});
    add(h, sim::orders::Kind{k::Buy{sim::orders::TradeTarget::Convoy, 1, m, g2, 3, 1e6}});
  }

  for (auto _ : bench) {
    bench.PauseTiming();
    sim::state::State work = state;
    work.commands = day;
    derived.applied.clear();
    bench.ResumeTiming();
    auto r = sim::orders::apply_commands(world, work, derived);
    if (!r) {
      bench.SkipWithError(r.error().message.c_str());
      return;
    }
    benchmark::DoNotOptimize(derived.applied.data());
  }
  // How many trades went through: a benchmark of refusals would measure nothing.
  double bought = 0, sold = 0;
  for (const auto& a : derived.applied)
    if (const auto* done = std::get_if<sim::orders::Done>(&a.outcome); done && done->detail) {
      if (done->detail->rfind("bought", 0) == 0) ++bought;
      if (done->detail->rfind("sold", 0) == 0) ++sold;
    }
  if (bought == 0 || sold == 0) bench.SkipWithError("the trades were refused");
  bench.counters["commands"] = static_cast<double>(day.size());
  bench.counters["bought"] = bought;
  bench.counters["sold"] = sold;
}

}  // namespace

BENCHMARK(BM_QueuePooledTrades)->Unit(benchmark::kMicrosecond);
