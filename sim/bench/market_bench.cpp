// Cost of pricing a market cell and quoting a lot, over a small grid of cells with varied
// figures. Each benchmark reports the heap allocations it made per call ("allocs"), which
// must stay 0: prices and quotes are asked for in the innermost loops of the day.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "market/curve.hpp"
#include "market/curves_rec.hpp"
#include "market/trade.hpp"
#include "market_rec.hpp"

namespace {

std::atomic<std::uint64_t> g_allocs{0};

}  // namespace

// Counting replacements of the global allocation functions; GCC cannot see that the
// matching operator new is this file's malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using sim::ids::Good;
using sim::ids::Mkt;
namespace market = sim::market;

constexpr std::uint16_t kMarkets = 16;
constexpr std::uint16_t kGoods = 12;

struct Fixture {
  market::Markets grid = market::Markets::make(kMarkets, kGoods);
  market::Curves curves;

  Fixture() {
    market::curve::CurveCfg cfg;
    for (std::uint16_t g = 0; g < kGoods; ++g) {
      cfg.exponents.push_back(g < 3 ? 2.5 : g < 8 ? 1 / 0.7 : 1.0);
      cfg.grain.push_back(g < 3 ? 1 : 0);
    }
    cfg.provinces = kMarkets / 2;
    cfg.first_county = kMarkets;
    cfg.end_county = kMarkets;
    std::uint64_t s = 0x9E3779B97F4A7C15u;
    auto next = [&] {
      s ^= s << 13;
      s ^= s >> 7;
      s ^= s << 17;
      return static_cast<double>(s >> 11) * 0x1p-53;
    };
    for (std::size_t c = 0; c < grid.cells(); ++c) {
      grid.usual[c] = 0.5 + 20 * next();
      grid.demand[c] = 0.5 + 20 * next();
      grid.inflow[c] = 5 * next();
      grid.stock[c] = static_cast<sim::ids::Qty>(1e6 * 400 * next());
      if (c % 5 == 0) grid.cap[c] = 0.8 + next();
      if (c % 7 == 0) {
        grid.set_price[c] = 2;
        grid.set_shift[c] = 10;
        grid.set_reference[c] = 60;
      }
    }
    curves = market::Curves::make(std::move(cfg), grid);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Runs `call` over the cells: first 4096 calls untimed, counting heap allocations (which
// must be none), then the timed loop.
template <class Call>
void run(benchmark::State& state, Call&& call) {
  const std::uint64_t before = g_allocs.load();
  for (std::uint32_t i = 0; i < 4096; ++i) call(i);
  const std::uint64_t allocs = g_allocs.load() - before;
  std::uint32_t i = 0;
  for (auto _ : state) call(i++);
  state.SetItemsProcessed(state.iterations());
  state.counters["allocs"] = static_cast<double>(allocs) / 4096;
  if (allocs != 0) state.SkipWithError("pricing allocates");
}

Mkt market_of(std::uint32_t i) { return Mkt{static_cast<std::uint16_t>(i % kMarkets)}; }
Good good_of(std::uint32_t i) { return Good{static_cast<std::uint16_t>((i / kMarkets) % kGoods)}; }

// The price of a clean cell: one stored curve, one power.
void BM_unit_price(benchmark::State& state) {
  Fixture& f = fixture();
  run(state, [&](std::uint32_t i) {
    benchmark::DoNotOptimize(market::unit_price(f.grid, f.curves, market_of(i), good_of(i), 30));
  });
}

// The price of a marked cell read through a shared view: the curve is built for the call.
void BM_unit_price_marked(benchmark::State& state) {
  Fixture& f = fixture();
  market::Curves marked = f.curves;
  for (auto& d : marked.dirty) d = 1;
  run(state, [&](std::uint32_t i) {
    benchmark::DoNotOptimize(market::unit_price(f.grid, marked, market_of(i), good_of(i), 30));
  });
}

// Quoting a purchase of a lot from the grid: two areas of the stored curve.
void BM_quote_buy(benchmark::State& state) {
  Fixture& f = fixture();
  run(state, [&](std::uint32_t i) {
    const market::Lot lot{30, market_of(i), good_of(i)};
    benchmark::DoNotOptimize(market::quote_buy(f.grid, f.curves, lot, 1 + (i % 13)));
  });
}

// The largest purchase within a cash limit that binds: an inverse area, then the count
// checked a millionth at a time.
void BM_quote_buy_on(benchmark::State& state) {
  Fixture& f = fixture();
  run(state, [&](std::uint32_t i) {
    const Mkt m = market_of(i);
    const Good g = good_of(i);
    const market::curve::Curve& c = f.curves.fresh(f.grid, m, g);
    benchmark::DoNotOptimize(market::quote_buy_on(f.grid.stock_of(m, g), c, 30, 50, 20 + (i % 97)));
  });
}

BENCHMARK(BM_unit_price);
BENCHMARK(BM_unit_price_marked);
BENCHMARK(BM_quote_buy);
BENCHMARK(BM_quote_buy_on);

}  // namespace

BENCHMARK_MAIN();
