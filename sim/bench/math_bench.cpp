// Cost per call of the script-exact cosine, logarithm, exponential and power, over
// arguments spread across their usual ranges (a fixed table, cycled).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "v8math.hpp"

namespace {

constexpr std::size_t kArgs = 1024;

// Deterministic arguments in [lo, hi).
std::array<double, kArgs> spread(double lo, double hi) {
  std::array<double, kArgs> out{};
  std::uint64_t s = 0x2545F4914F6CDD1Du;
  for (auto& x : out) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    x = lo + (hi - lo) * static_cast<double>(s >> 11) * 0x1p-53;
  }
  return out;
}

template <double (*F)(double)>
void unary(benchmark::State& state, double lo, double hi) {
  const auto args = spread(lo, hi);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(F(args[i]));
    i = (i + 1) % kArgs;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_cos_small(benchmark::State& s) { unary<sim::v8math::cos>(s, -0.78, 0.78); }
void BM_cos_medium(benchmark::State& s) { unary<sim::v8math::cos>(s, -1000.0, 1000.0); }
void BM_cos_large(benchmark::State& s) { unary<sim::v8math::cos>(s, 1e8, 1e12); }
void BM_log(benchmark::State& s) { unary<sim::v8math::log>(s, 1e-6, 1e6); }
void BM_exp(benchmark::State& s) { unary<sim::v8math::exp>(s, -50.0, 50.0); }

void BM_pow(benchmark::State& state) {
  const auto xs = spread(0.01, 100.0);
  const auto ys = spread(-8.0, 8.0);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sim::v8math::pow(xs[i], ys[(i * 7) % kArgs]));
    i = (i + 1) % kArgs;
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_cos_small);
BENCHMARK(BM_cos_medium);
BENCHMARK(BM_cos_large);
BENCHMARK(BM_log);
BENCHMARK(BM_exp);
BENCHMARK(BM_pow);

}  // namespace
