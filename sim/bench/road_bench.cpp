// Moving 1,000 trips one road hour on the full-size synthetic era: half on the world's
// fastest paths, half on stored routes, each with a cargo of one good. A trip that
// arrives sets out again on the same way, so every hour moves the same number.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "full_world.hpp"
#include "movement.hpp"
#include "state.hpp"

namespace {

constexpr std::size_t kTrips = 1000;
constexpr std::uint8_t kAllTransport = 15;

struct Road {
  std::unique_ptr<const sim::world::World> world = sim::bench::full_size_world("road");
  sim::state::State state = sim::state::State::make(*world, 7);
  std::vector<sim::movement::Trip> set_out;  // each trip as it departs
  std::vector<std::vector<sim::ids::Edge>> paths;
  std::vector<std::vector<sim::movement::Load>> cargo;
  std::vector<std::optional<sim::movement::Trip>> trips;
  std::vector<sim::ids::Mkt> at;

  Road() {
    const std::size_t provinces = world->province_count;
    for (std::size_t i = 0; set_out.size() < kTrips && i < 20 * kTrips; ++i) {
      const sim::ids::Mkt from{static_cast<std::uint16_t>(i % provinces)};
      const sim::ids::Mkt to{static_cast<std::uint16_t>((i * 37 + 11) % provinces)};
      std::vector<sim::ids::Edge> path =
          world->paths.fastest_path_edges(kAllTransport, from.i(), to.i(), true, world->routes);
      if (path.empty()) continue;
      sim::movement::Trip t;
      t.from = from;
      t.to = to;
      if (set_out.size() % 2 == 1) t.route = sim::movement::Fastest{kAllTransport, true};
      t.edge = path.front();
      const sim::world::Route& first = world->routes[path.front().i()];
      t.days_left = t.leg_days = first.laden_days[first.lane_from(from)];
      const sim::ids::Good good{static_cast<std::uint16_t>(set_out.size() % world->goods.size())};
      cargo.push_back({{good, 5'000'000}});
      paths.push_back(std::move(path));
      set_out.push_back(t);
    }
    trips.resize(set_out.size());
    at.resize(set_out.size());
    for (std::size_t i = 0; i < set_out.size(); ++i) depart(i);
  }

  // Trip `i` sets out as a departure would: its cargo heads to its end, its stored route
  // gains a user.
  void depart(std::size_t i) {
    trips[i] = set_out[i];
    if (i % 2 == 0) trips[i]->route = sim::movement::Stored{state.movement.list(paths[i])};
    at[i] = set_out[i].from;
    state.movement.heading_to(set_out[i].to, cargo[i]);
  }
};

void BM_RoadHourOfAThousandTrips(benchmark::State& st) {
  static Road road;
  if (road.set_out.size() != kTrips) st.SkipWithError("the full-size era gave too few ways");
  for (auto _ : st) {
    for (std::size_t i = 0; i < road.trips.size(); ++i) {
      auto arrived = sim::movement::advance_reporting(*road.world, road.state, road.trips[i],
                                                      road.at[i], road.cargo[i], {}, nullptr);
      if (!arrived) {
        st.SkipWithError(arrived.error().message.c_str());
        return;
      }
      if (*arrived) road.depart(i);
    }
    benchmark::DoNotOptimize(road.state.movement.flows.data());
  }
  st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(road.trips.size()));
}
BENCHMARK(BM_RoadHourOfAThousandTrips)->Unit(benchmark::kMicrosecond);

}  // namespace
