// The world of a full-size synthetic era (300 provinces, 1,200 counties, 80 goods,
// some 2,900 routes), generated into a temporary folder at start: building the whole
// world and the base world alone, with the process's peak resident memory as a counter,
// and reading the era's bundle text. The sample era's world for comparison.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "../../tools/gen_era.hpp"

#include "era.hpp"
#include "era/bundle.hpp"
#include "settings.hpp"
#include "world.hpp"
#include "world/build.hpp"
#include "../tests/source_dir.hpp"

namespace {

namespace fs = std::filesystem;

struct Bundle {
  std::string text;
  sim::era::Era era;
};

Bundle load(const fs::path& dir) {
  auto text = sim::era::bundle_dir(dir);
  if (!text) sim::fatal(text.error().message.c_str());
  auto era = sim::era::Era::from_bundle(*text);
  if (!era) sim::fatal(era.error().message.c_str());
  return {std::move(*text), std::move(*era)};
}

const Bundle& full_era() {
  static const Bundle bundle = [] {
    const fs::path dir = fs::temp_directory_path() / fmt::format("vantamere_world_bench_{}", ::getpid());
    auto sum = gen_era::write_era(dir, 1);
    if (!sum) sim::fatal(sum.error().message.c_str());
    Bundle b = load(dir);
    fs::remove_all(dir);
    return b;
  }();
  return bundle;
}

const Bundle& sample_era() {
  static const Bundle bundle = load(fs::path(sim::testing::source_dir()) / "eras" / "sample");
  return bundle;
}

// The process's high-water mark of resident memory, in MB.
double peak_mb() {
  rusage use{};
  ::getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_maxrss) / 1024.0;
}

// The peak before the first build of a bundle's world (the era read, nothing built yet)
// and after it; later runs can only repeat the same peak.
struct Peaks {
  double before = 0;
  double after = 0;
};

void build_world(benchmark::State& state, const Bundle& bundle) {
  static std::map<const Bundle*, Peaks> peaks;
  const bool first = !peaks.count(&bundle);
  if (first) peaks[&bundle].before = peak_mb();
  for (auto _ : state) {
    auto world = sim::world::World::build(bundle.era);
    if (!world) {
      state.SkipWithError(world.error().message.c_str());
      break;
    }
    benchmark::DoNotOptimize(world);
  }
  if (first) peaks[&bundle].after = peak_mb();
  state.counters["peak_MB"] = peaks[&bundle].after;
  state.counters["era_read_MB"] = peaks[&bundle].before;
}

void BM_FullWorld(benchmark::State& state) { build_world(state, full_era()); }
void BM_SampleWorld(benchmark::State& state) { build_world(state, sample_era()); }

void BM_FullBaseWorld(benchmark::State& state) {
  const Bundle& bundle = full_era();
  const sim::settings::Settings settings = sim::settings::Settings::defaults();
  for (auto _ : state) {
    auto world = sim::world::build::build(bundle.era, settings);
    if (!world) {
      state.SkipWithError(world.error().message.c_str());
      break;
    }
    benchmark::DoNotOptimize(world);
  }
  state.counters["peak_MB"] = peak_mb();
}

void BM_FullEraRead(benchmark::State& state) {
  const std::string& text = full_era().text;
  for (auto _ : state) {
    auto era = sim::era::Era::from_bundle(text);
    if (!era) {
      state.SkipWithError(era.error().message.c_str());
      break;
    }
    benchmark::DoNotOptimize(era);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

// The whole build first, so that its peak is not lifted by the others.
BENCHMARK(BM_FullWorld)->Unit(benchmark::kMillisecond)->MinTime(5);
BENCHMARK(BM_FullBaseWorld)->Unit(benchmark::kMillisecond)->MinTime(5);
BENCHMARK(BM_FullEraRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SampleWorld)->Unit(benchmark::kMillisecond);

}  // namespace
