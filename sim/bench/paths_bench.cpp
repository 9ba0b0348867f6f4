// Building the path and news tables of a full-size network: ~330 places (324 realm
// markets on an 18 × 18 grid and 6 places abroad) and ~2,500 routes of every mode.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "settings/engine.hpp"
#include "world/paths.hpp"
#include "world/routes.hpp"

namespace {

using sim::ids::Mkt;
using sim::world::Route;
namespace paths = sim::world::paths;

constexpr std::size_t kSide = 18;
constexpr std::size_t kRealm = kSide * kSide;
constexpr std::size_t kAbroad = 6;
constexpr std::size_t kGrid = kRealm + kAbroad;

struct Network {
  std::vector<Route> routes;
  sim::world::build::Links links;
  std::vector<sim::ids::Circuit> circuits;
};

const Network& network() {
  static const Network net = [] {
    Network n;
    std::uint32_t s = 12345;
    auto next = [&] {
      s = s * 1664525u + 1013904223u;
      return s >> 8;
    };
    auto add = [&](std::size_t a, std::size_t b, std::uint8_t mask, sim::world::Mode mode, std::uint8_t voyage) {
      Route r;
      r.a = Mkt{static_cast<std::uint16_t>(a)};
      r.b = Mkt{static_cast<std::uint16_t>(b)};
      r.km = 20.0 + next() % 200;
      const double d1 = r.km / 15, d2 = r.km / (10 + next() % 20);
      r.laden_days = {d1, d2};
      r.light_days = {d1 * 0.75, d2 * 0.75};
      r.days = (d1 + d2) * 0.5;
      r.freight = {r.km / 55.3 * (1 + next() % 3), r.km / 55.3 * (1 + next() % 3)};
      r.hazard = mode == sim::world::Mode::sea ? 7 : 1;
      r.mask = mask;
      r.mode = mode;
      r.voyage = voyage;
      n.routes.push_back(r);
    };
    static constexpr int kOffsets[][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {2, 0}, {0, 2}, {2, 1}, {1, 2}, {2, -1}};
    for (std::size_t y = 0; y < kSide; ++y)
      for (std::size_t x = 0; x < kSide; ++x)
        for (const auto& o : kOffsets) {
          const long nx = static_cast<long>(x) + o[0], ny = static_cast<long>(y) + o[1];
          if (nx < 0 || ny < 0 || nx >= static_cast<long>(kSide) || ny >= static_cast<long>(kSide)) continue;
          if (next() % 20 == 0) continue;
          const std::size_t a = y * kSide + x, b = static_cast<std::size_t>(ny) * kSide + static_cast<std::size_t>(nx);
          switch (next() % 10) {
            case 0: case 1: add(a, b, 1, sim::world::Mode::river, 0); break;
            case 2: add(a, b, 4, sim::world::Mode::sea, 0); break;
            case 3: add(a, b, 8, sim::world::Mode::road, 0); break;
            default: add(a, b, 10, sim::world::Mode::road, 0); break;
          }
        }
    for (std::size_t i = 0; i < kAbroad; ++i)
      for (int k = 0; k < 5; ++k) add(next() % kRealm, kRealm + i, 4, sim::world::Mode::sea, k < 4 ? 1 : 0);
    n.links = *sim::world::build::route_links(n.routes, kGrid);
    for (std::size_t m = 0; m < kRealm; ++m)
      n.circuits.push_back(sim::ids::Circuit{static_cast<std::uint8_t>((m / kSide / 3) * 6 + (m % kSide) / 3)});
    return n;
  }();
  return net;
}

double peak_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_PathsBuild(benchmark::State& state) {
  const Network& n = network();
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    auto p = paths::Paths::build(kGrid, kRealm, n.routes, n.links.starts, n.links.links, threads);
    benchmark::DoNotOptimize(p.tables.data());
  }
  state.counters["routes"] = static_cast<double>(n.routes.size());
  state.counters["peak_MB"] = peak_mb();
}
BENCHMARK(BM_PathsBuild)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_NewsBuild(benchmark::State& state) {
  const Network& n = network();
  const sim::settings::engine::Core core;
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    auto t = paths::NewsTables::build(core, kGrid, kRealm, n.circuits, n.routes, n.links.starts, n.links.links,
                                      threads);
    benchmark::DoNotOptimize(t.post.data());
  }
  state.counters["peak_MB"] = peak_mb();
}
BENCHMARK(BM_NewsBuild)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The first realm-starts query of a slot fills the whole slot.
void BM_RealmStartsFill(benchmark::State& state) {
  const Network& n = network();
  const auto p = paths::Paths::build(kGrid, kRealm, n.routes, n.links.starts, n.links.links, 4);
  for (auto _ : state) {
    state.PauseTiming();
    paths::Paths fresh = p;
    state.ResumeTiming();
    benchmark::DoNotOptimize(fresh.realm_starts(13, 0, kRealm - 1, n.routes).size());
  }
  state.counters["peak_MB"] = peak_mb();
}
BENCHMARK(BM_RealmStartsFill)->Unit(benchmark::kMillisecond);

}  // namespace
