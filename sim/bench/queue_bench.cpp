// One day's queued commands on the full-size synthetic era: 100 houses whose automation
// buys and sells a few goods at a handful of markets, so that most trades meet in pools of
// several houses. The trades are prepared by a door of the benchmark's own that leaves each
// market trade as a pooled line, since the house's executor does not reach the trade orders
// yet; everything else of the queue (the batch, the pools, the bookkeeping after each
// order) runs as in the game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "full_world.hpp"

#include "derived.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "holders.hpp"
#include "house/trade.hpp"
#include "house_rec.hpp"
#include "market/curves_rec.hpp"
#include "market_rec.hpp"
#include "orders/kind_rec.hpp"
#include "orders/queued_work.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace {

namespace q = sim::orders::queued;
namespace k = sim::orders::kind;

constexpr std::uint16_t kHouses = 100;
constexpr std::uint16_t kMarkets = 8;
constexpr std::uint16_t kGoods = 5;

const sim::world::World& queue_world() {
  static const auto world = sim::bench::full_size_world("queue");
  return *world;
}

// Leaves every market trade as a pooled line whose finishing step only reports its fill.
q::Execute pooling_door() {
  return [](const sim::world::World&, sim::state::State& state, sim::derived::Derived& derived,
            sim::ids::HouseIx house, const sim::orders::Order& order,
            std::optional<q::Prepared>* slot) -> sim::Result<sim::orders::Outcome> {
    if (!slot || !q::market_trade(order)) return sim::orders::Outcome::done("done");
    q::Prepared p;
    if (const auto* b = std::get_if<k::Buy>(&order.kind->v)) {
      sim::market::day_price::BuyLine line;
      line.quantity = sim::ids::qty(b->qty);
      line.limit = b->max_price;
      line.cash = 50'000;
      line.cost_factor = 1.05;
      p.side = q::Prepared::Buy{line, sim::house::trade::PurchaseBill{0.02, 0, 0, house, b->market}};
    } else {
      const auto& s = std::get<k::Sell>(order.kind->v);
      const sim::market::curve::Curve curve = derived.curves.curve(state.markets, s.market, s.good);
      p.side = q::Prepared::Sell{sim::house::trade::SellLine{sim::ids::qty(s.qty), s.min_price,
                                                             curve, 0.95, house.i() % 3 == 0}};
    }
    p.finish = [](const sim::world::World&, sim::state::State&, sim::derived::Derived&,
                  const std::optional<q::Fill>& fill,
                  sim::house::trade::Carried* carried) -> sim::Result<sim::orders::Outcome> {
      if (carried && fill) {
        carried->units += fill->units;
        carried->cost += static_cast<std::int64_t>(fill->value);
      }
      return sim::orders::Outcome::done("filled");
    };
    *slot = std::move(p);
    return sim::orders::Outcome::done("left for the pool");
  };
}

void BM_QueuePooledTrades(benchmark::State& bench) {
  const sim::world::World& world = queue_world();
  auto opened = sim::state::open_mission(world, 7, {}, std::nullopt);
  if (!opened) {
    bench.SkipWithError(opened.error().message.c_str());
    return;
  }
  sim::state::State state = std::move(*opened);
  state.markets = sim::market::Markets::make(world.all_markets, world.goods.size());
  for (std::size_t c = 0; c < state.markets.cells(); ++c) {
    state.markets.stock[c] = sim::ids::qty(500);
    state.markets.usual[c] = 40;
    state.markets.demand[c] = 40;
  }
  for (std::uint16_t h = 0; h < kHouses; ++h) {
    sim::house::House house;
    house.id = fmt::format("house-{:03}", (h * 37) % kHouses);
    house.holder = state.holders.push(sim::holders::HolderKind::House, sim::ids::Area{0},
                                      std::nullopt, static_cast<std::uint32_t>(state.houses.size()));
    state.holders.coin[house.holder.v] = 1'000'000;
    state.houses.list.push_back(std::move(house));
  }
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);

  // Each house: a sale and a purchase at its market, a wait, then another purchase.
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
    add(h, sim::orders::Kind{k::Buy{sim::orders::TradeTarget::Warehouse, std::nullopt, m, g, 6, 1e6}});
    add(h, sim::orders::Kind{k::EndLease{m}});
    add(h, sim::orders::Kind{k::Buy{sim::orders::TradeTarget::Convoy, 1, m, g2, 3, 1e6}});
  }

  const q::Execute door = pooling_door();
  for (auto _ : bench) {
    bench.PauseTiming();
    sim::state::State work = state;
    work.commands = day;
    derived.applied.clear();
    bench.ResumeTiming();
    auto r = q::apply_with(world, work, derived, door);
    if (!r) {
      bench.SkipWithError(r.error().message.c_str());
      return;
    }
    benchmark::DoNotOptimize(derived.applied.data());
  }
  // How many trades were left for a pool and finished there.
  double pooled = 0;
  for (const auto& a : derived.applied)
    if (const auto* done = std::get_if<sim::orders::Done>(&a.outcome); done && done->detail == "filled")
      ++pooled;
  bench.counters["commands"] = static_cast<double>(day.size());
  bench.counters["pooled"] = pooled;
}

}  // namespace

BENCHMARK(BM_QueuePooledTrades)->Unit(benchmark::kMicrosecond);
