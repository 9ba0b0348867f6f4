// Packing and unpacking a day-slot table the size of a large house's price memory:
// 30 days × 4 fields × 300 markets × 80 goods. Throughput counts raw 4-byte values.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "save/slots.hpp"

namespace {

using sim::save::DaySlots;

constexpr std::size_t kSlots = 30, kFields = 4, kMarkets = 300, kGoods = 80;

// Prices in hundredths that drift a little each day and now and then jump, a field of
// counts, one of days seen, and one that is mostly zero; some goods unknown (zero).
DaySlots realistic_table() {
  std::mt19937_64 g(5);
  DaySlots t;
  t.width = kGoods;
  for (std::size_t s = 0; s < kSlots; ++s) t.slot_days.push_back(static_cast<std::int32_t>((s + 17) % kSlots + 300));
  t.fields.assign(kFields, std::vector<std::vector<std::uint32_t>>(kSlots, std::vector<std::uint32_t>(kMarkets * kGoods)));
  auto ord = t.order();
  for (std::size_t at = 0; at < kMarkets * kGoods; ++at) {
    bool known = g() % 10 != 0;
    std::int64_t price = 50 + static_cast<std::int64_t>(g() % 200000);
    std::uint32_t count = static_cast<std::uint32_t>(g() % 500);
    for (std::size_t k = 0; k < kSlots; ++k) {
      std::size_t s = ord[k];
      if (g() % 40 == 0) price += static_cast<std::int64_t>(g() % 2001) - 1000;
      price += static_cast<std::int64_t>(g() % 21) - 10;
      if (price < 1) price = 1;
      if (g() % 8 == 0) count = static_cast<std::uint32_t>(g() % 500);
      t.fields[0][s][at] = known ? static_cast<std::uint32_t>(price) : 0;
      t.fields[1][s][at] = known ? count : 0;
      t.fields[2][s][at] = known ? static_cast<std::uint32_t>(300 + k) : 0;
      t.fields[3][s][at] = g() % 50 == 0 ? static_cast<std::uint32_t>(g() % 100) : 0;
    }
  }
  return t;
}

constexpr std::int64_t kRawBytes = kSlots * kFields * kMarkets * kGoods * 4;

void BM_Code(benchmark::State& state) {
  DaySlots t = realistic_table();
  std::size_t coded = 0;
  for (auto _ : state) {
    auto c = t.code();
    if (!c) state.SkipWithError(c.error().message.c_str());
    coded = c->coded.size();
    benchmark::DoNotOptimize(c);
  }
  state.SetBytesProcessed(state.iterations() * kRawBytes);
  state.counters["coded_bytes"] = static_cast<double>(coded);
  state.counters["raw_bytes"] = static_cast<double>(kRawBytes);
}
BENCHMARK(BM_Code)->Unit(benchmark::kMillisecond);

void BM_Uncode(benchmark::State& state) {
  DaySlots t = realistic_table();
  auto c = t.code();
  if (!c) return state.SkipWithError(c.error().message.c_str());
  for (auto _ : state) {
    auto back = DaySlots::uncode(t.slot_days, t.width, c->values, kFields, c->coded);
    if (!back) state.SkipWithError(back.error().message.c_str());
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(state.iterations() * kRawBytes);
}
BENCHMARK(BM_Uncode)->Unit(benchmark::kMillisecond);

}  // namespace
