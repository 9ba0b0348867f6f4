// A whole day of the full-size synthetic era with 20 houses of 50 convoys each on standing
// routes: every convoy buys a good at one province, carries it to another, sells it there
// and comes back, while the rest of the realm's day runs as it does in every game.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "day.hpp"
#include "derived.hpp"
#include "full_world.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "state.hpp"

namespace {

constexpr std::size_t kHouses = 20;
constexpr std::size_t kPerHouse = 50;

struct TradingDay {
  std::unique_ptr<const sim::world::World> world = sim::bench::full_size_world("trading_day");
  sim::state::State state = sim::bench::stocked_game(*world, 1000, 20);
  sim::derived::Derived derived;
  std::size_t first = 0;

  TradingDay() {
    const std::size_t provinces = world->province_count;
    const std::size_t goods = world->goods.size();
    first = state.houses.size();
    std::size_t route = 0;
    for (std::size_t h = 0; h < kHouses; ++h) {
      const sim::ids::HouseIx ix{static_cast<sim::ids::HouseIx::rep>(first + h)};
      sim::house::House house;
      house.id = "trader" + std::to_string(h);
      house.seat = sim::ids::Mkt{static_cast<std::uint16_t>(h % provinces)};
      house.holder = state.holders.alloc(sim::holders::HolderKind::House,
                                         world->area_of_market[house.seat.i()], std::nullopt,
                                         ix.v);
      std::optional<sim::ledger::Accounts> books;
      sim::ledger::create(state, books, house.holder, false, 100'000'000'000.0);
      for (std::size_t c = 0; c < kPerHouse; ++c, ++route) {
        sim::house::kin::Kin man;
        man.id = static_cast<std::uint32_t>(0x90000000u + h * 1000 + c);
        man.age = 30;
        man.name = "Leader " + std::to_string(c);
        house.kin.push_back(man);
        const sim::ids::Mkt from{static_cast<std::uint16_t>(route % provinces)};
        const sim::ids::Mkt to{static_cast<std::uint16_t>((route * 37 + 11) % provinces)};
        const sim::ids::Good good{static_cast<std::uint16_t>(route % goods)};
        sim::house::Convoy convoy;
        convoy.id = static_cast<std::uint32_t>(100000 + route);
        convoy.leader = man.id;
        convoy.units = sim::orders::Units{0, 2, 0, 2};
        convoy.at = from;
        convoy.cargo.assign(goods, 0);
        convoy.cost_basis.assign(goods, 0);
        sim::orders::StandingRoute r;
        r.stops.push_back({from, {{good, 2, 1e12}}, {}});
        r.stops.push_back({to, {}, {{good, 2, 0}}});
        r.looped = true;
        convoy.standing = sim::house::Standing{std::move(r), 0, 0};
        house.convoys.push_back(std::move(convoy));
      }
      house.head = house.kin.front().id;
      state.houses.list.push_back(std::move(house));
    }
    derived = sim::derived::Derived::rebuild(*world, state);
    derived.threads = 1;
  }

  std::size_t on_the_road() const {
    std::size_t n = 0;
    for (std::size_t h = first; h < state.houses.size(); ++h)
      for (const auto& c : state.houses.list[h].convoys) n += c.travel ? 1 : 0;
    return n;
  }
  std::uint32_t loops() const {
    std::uint32_t n = 0;
    for (std::size_t h = first; h < state.houses.size(); ++h)
      for (const auto& c : state.houses.list[h].convoys) n += c.standing ? c.standing->loops : 0;
    return n;
  }
};

void BM_TradingConvoysDay(benchmark::State& st) {
  static TradingDay game;
  for (auto _ : st) {
    for (int i = 0; i < 12; ++i) {
      if (auto r = sim::day::tick(*game.world, game.state, game.derived); !r) {
        st.SkipWithError(r.error().message.c_str());
        return;
      }
    }
  }
  const std::size_t road = game.on_the_road();
  if (road == 0) st.SkipWithError("no convoy set out: the routes do not trade and travel");
  st.counters["on_road"] = static_cast<double>(road);
  st.counters["round_trips"] = static_cast<double>(game.loops());
}
BENCHMARK(BM_TradingConvoysDay)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
