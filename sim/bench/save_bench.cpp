// Saving and loading a game state: the binary encoding, its decoding, deflate and
// inflate, each apart, and the whole save and load. Throughput counts the encoded bytes.
// A new game's state is small; the large one holds a million holder rows and a market
// grid of 300 markets × 400 goods.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "save.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace {

using namespace sim;

world::World bench_world() {
  world::World w;
  w.area_of_market.assign(300, ids::Area{0});
  w.area_of_market[299] = ids::Area{1};
  w.market_count = 280;
  w.class_count = 6;
  w.extra_areas = 1;
  w.holder_layout = holders::HolderLayout::make(280, 20, 6, 2);
  w.vault_yearly = 1.2e6;
  w.opening_coin_factor = 0.1;
  w.goods.resize(400);
  w.province_count = 300;
  w.counties.first_county = 300;
  w.routes.resize(900);
  return w;
}

state::State new_state() { return *state::open_mission(bench_world(), 7, {}, std::nullopt); }

state::State large_state() {
  state::State s = new_state();
  std::mt19937_64 g(3);
  for (std::uint32_t i = 0; i < 1'000'000; ++i) {
    auto h = s.holders.push(holders::HolderKind::Agent, ids::Area{static_cast<std::uint8_t>(i % 2)},
                            std::nullopt, i);
    s.holders.coin[h.v] = static_cast<std::int64_t>(g() % 5'000'000) - 1000;
  }
  s.markets.usual_cash.assign(300, 0);
  for (auto& c : s.markets.usual_cash) c = static_cast<std::int64_t>(g() % 100'000'000);
  s.markets.stock.resize(300 * 400);
  for (auto& c : s.markets.stock) c = static_cast<std::int64_t>(g() % 1'000'000'000);
  for (auto& f : s.movement.flows) f = static_cast<double>(g() % 1000) / 8.0;
  return s;
}

const state::State& state_of(int which) {
  static const state::State small = new_state();
  static const state::State large = large_state();
  return which == 0 ? small : large;
}

void BM_Encode(benchmark::State& st) {
  const auto& s = state_of(static_cast<int>(st.range(0)));
  std::size_t n = 0;
  for (auto _ : st) {
    auto b = save::encode(s);
    n = b.size();
    benchmark::DoNotOptimize(b.data());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * n));
}

void BM_Decode(benchmark::State& st) {
  auto b = save::encode(state_of(static_cast<int>(st.range(0))));
  for (auto _ : st) {
    auto s = save::decode<state::State>(b);
    benchmark::DoNotOptimize(s.has_value());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * b.size()));
}

void BM_Deflate(benchmark::State& st) {
  auto b = save::encode(state_of(static_cast<int>(st.range(0))));
  for (auto _ : st) {
    auto z = save::deflate(b);
    benchmark::DoNotOptimize(z->data());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * b.size()));
}

void BM_Inflate(benchmark::State& st) {
  auto b = save::encode(state_of(static_cast<int>(st.range(0))));
  auto z = *save::deflate(b);
  for (auto _ : st) {
    auto out = save::inflate(z, save::kInflateLimit);
    benchmark::DoNotOptimize(out->data());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * b.size()));
}

void BM_Save(benchmark::State& st) {
  const auto& s = state_of(static_cast<int>(st.range(0)));
  std::size_t n = save::encode(s).size();
  for (auto _ : st) {
    auto out = save::saved(s, std::nullopt);
    benchmark::DoNotOptimize(out->data());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * n));
}

void BM_Load(benchmark::State& st) {
  const auto& s = state_of(static_cast<int>(st.range(0)));
  std::size_t n = save::encode(s).size();
  auto bytes = *save::saved(s, std::nullopt);
  for (auto _ : st) {
    auto loaded = save::load_carried(bytes);
    benchmark::DoNotOptimize(loaded.has_value());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * n));
}

// Argument 0: a new game; 1: the large state.
BENCHMARK(BM_Encode)->Arg(0)->Arg(1);
BENCHMARK(BM_Decode)->Arg(0)->Arg(1);
BENCHMARK(BM_Deflate)->Arg(0)->Arg(1);
BENCHMARK(BM_Inflate)->Arg(0)->Arg(1);
BENCHMARK(BM_Save)->Arg(0)->Arg(1);
BENCHMARK(BM_Load)->Arg(0)->Arg(1);

}  // namespace
