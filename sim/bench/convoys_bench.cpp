// The houses' road step through one day (six road hours) on the full-size synthetic era:
// 20 houses of 50 convoys each, every convoy laden with one good on a way between two
// provinces, half on the world's fastest paths and half on stored routes. A convoy that
// arrived sets out again between days, outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "derived.hpp"
#include "full_world.hpp"
#include "house/convoys.hpp"
#include "house_rec.hpp"
#include "movement.hpp"
#include "state.hpp"

namespace {

constexpr std::size_t kHouses = 20;
constexpr std::size_t kPerHouse = 50;
constexpr std::uint8_t kAllTransport = 15;

struct Convoys {
  std::unique_ptr<const sim::world::World> world = sim::bench::full_size_world("convoys");
  sim::state::State state = sim::bench::stocked_game(*world, 1000, 20);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(*world, state);
  std::vector<sim::movement::Trip> set_out;  // by house × kPerHouse + convoy
  std::vector<std::vector<sim::ids::Edge>> paths;
  std::size_t first = 0;  // the first of our houses

  Convoys() {
    const std::size_t provinces = world->province_count;
    for (std::size_t i = 0; set_out.size() < kHouses * kPerHouse && i < 40 * kPerHouse * kHouses;
         ++i) {
      const sim::ids::Mkt from{static_cast<std::uint16_t>(i % provinces)};
      const sim::ids::Mkt to{static_cast<std::uint16_t>((i * 37 + 11) % provinces)};
      std::vector<sim::ids::Edge> path =
          world->paths.fastest_path_edges(kAllTransport, from.i(), to.i(), true, world->routes);
      if (path.empty()) continue;
      sim::movement::Trip t;
      t.from = from;
      t.to = to;
      t.route = sim::movement::Fastest{kAllTransport, true};
      t.edge = path.front();
      const sim::world::Route& e = world->routes[path.front().i()];
      t.days_left = t.leg_days = e.laden_days[e.lane_from(from)];
      t.departed = t.leg_began = state.day;
      set_out.push_back(t);
      paths.push_back(std::move(path));
    }
    first = state.houses.size();
    for (std::size_t h = 0; h < kHouses; ++h) {
      sim::house::House house;
      house.id = "bench" + std::to_string(h);
      house.seat = sim::ids::Mkt{static_cast<std::uint16_t>(h % provinces)};
      for (std::size_t c = 0; c < kPerHouse; ++c) {
        sim::house::Convoy convoy;
        convoy.id = static_cast<std::uint32_t>(100000 + h * kPerHouse + c);
        convoy.cargo.assign(world->goods.size(), 0);
        convoy.cost_basis.assign(world->goods.size(), 0);
        house.convoys.push_back(std::move(convoy));
      }
      state.houses.list.push_back(std::move(house));
    }
    for (std::size_t i = 0; i < set_out.size(); ++i) depart(i);
  }

  sim::house::Convoy& convoy(std::size_t i) {
    return state.houses.list[first + i / kPerHouse].convoys[i % kPerHouse];
  }

  // Convoy `i` sets out as a departure would: laden, its cargo heading to its end.
  void depart(std::size_t i) {
    sim::house::Convoy& c = convoy(i);
    const std::size_t good = i % world->goods.size();
    c.cargo[good] = 5'000'000;
    c.at = set_out[i].from;
    c.travel = set_out[i];
    if (i % 2 == 0) c.travel->route = sim::movement::Stored{state.movement.list(paths[i])};
    c.travel->departed = c.travel->leg_began = state.day;
    const std::vector<sim::movement::Load> cargo{{sim::ids::Good{static_cast<std::uint16_t>(good)},
                                                  5'000'000}};
    state.movement.heading_to(set_out[i].to, cargo);
  }
};

void BM_ConvoysThroughOneDay(benchmark::State& st) {
  static Convoys road;
  if (road.set_out.size() != kHouses * kPerHouse)
    st.SkipWithError("the full-size era gave too few ways");
  for (auto _ : st) {
    for (std::uint8_t hour = 4; hour <= 9; ++hour) {
      road.state.hour = hour;
      if (auto r = sim::house::convoys::road(*road.world, road.state, road.derived); !r) {
        st.SkipWithError(r.error().message.c_str());
        return;
      }
    }
    st.PauseTiming();
    road.state.day += 1;
    for (std::size_t i = 0; i < road.set_out.size(); ++i)
      if (!road.convoy(i).travel) road.depart(i);
    st.ResumeTiming();
  }
  st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(road.set_out.size()));
}
BENCHMARK(BM_ConvoysThroughOneDay)->Unit(benchmark::kMicrosecond);

}  // namespace
