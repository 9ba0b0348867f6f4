// Reading the era bundle: the sample era, and a synthetic bundle of about 50 MB made
// by repeating the sample's province, route and good rows. Throughput is bundle bytes.
// Apart, the scaling of the state's-string figures over a long list.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include "era.hpp"
#include "era/bundle.hpp"
#include "era/state_string.hpp"
#include "json/read.hpp"
#include "json/write.hpp"
#include "../tests/source_dir.hpp"

namespace {

const std::string& sample_bundle() {
  static const std::string text = [] {
    auto t = sim::era::bundle_dir(sim::testing::source_dir() + "/eras/sample");
    if (!t) sim::fatal(t.error().message.c_str());
    return *t;
  }();
  return text;
}

// The sample bundle with its built rows repeated, each copy under new ids, and laid
// out one row to a line as the built files are.
const std::string& large_bundle() {
  static const std::string text = [] {
    boost::json::object bundle = boost::json::parse(sample_bundle()).as_object();
    boost::json::object& built = bundle["built"].as_object();
    std::string out = "{\"era\": " + sim::json::to_text(bundle["era"]);
    for (const char* key : {"parts", "foreign", "locale"}) out += fmt::format(",\n\"{}\": {}", key, sim::json::to_text(bundle[key]));
    out += ",\n\"built\": {\"wages\": " + sim::json::to_text(built["wages"]);
    if (auto* c = built.if_contains("counties")) out += ",\n\"counties\": " + sim::json::to_text(*c);
    out += ",\n\"workshops\": " + sim::json::to_text(built["workshops"]);
    constexpr std::size_t kTarget = 50u << 20;
    const char* tables[] = {"provinces", "routes", "goods"};
    const double share[] = {0.6, 0.2, 0.2};
    for (int t = 0; t < 3; ++t) {
      const auto& rows = built[tables[t]].as_array();
      out += fmt::format(",\n\"{}\": [", tables[t]);
      const std::size_t start = out.size();
      for (std::size_t copy = 0; out.size() - start < static_cast<std::size_t>(share[t] * kTarget); ++copy) {
        for (const auto& row : rows) {
          boost::json::value r = row;
          if (r.is_object()) {
            for (const char* id : {"id", "a", "b"})
              if (auto* v = r.as_object().if_contains(id)) *v = fmt::format("{}{}", v->as_string().c_str(), copy);
          }
          out += out.size() == start ? "\n" : ",\n";
          out += sim::json::to_text(r);
        }
      }
      out += "]";
    }
    out += "}}\n";
    return out;
  }();
  return text;
}

void read_bundle(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto era = sim::era::Era::from_bundle(text);
    if (!era) state.SkipWithError(era.error().message.c_str());
    benchmark::DoNotOptimize(era);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_SampleEra(benchmark::State& state) { read_bundle(state, sample_bundle()); }
void BM_LargeEra(benchmark::State& state) { read_bundle(state, large_bundle()); }
// The text reader alone, into values, for comparison.
void BM_LargeEraAsValues(benchmark::State& state) {
  const std::string& text = large_bundle();
  for (auto _ : state) {
    auto v = sim::json::parse(text);
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// An era whose figures in the state's strings each pick one entry of a long list by
// its name; the argument is the number of entries and of figures.
void BM_StateStringFigures(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  boost::json::array list, figures;
  for (std::size_t i = 0; i < n; ++i) {
    list.push_back(boost::json::object{{"name", fmt::format("n{}", i)}, {"v", 1000 + i}});
    figures.push_back(boost::json::object{{"at", fmt::format("list[name=n{}].v", n - 1 - i)}, {"source", "u"}});
  }
  boost::json::object era;
  era["money"] = boost::json::object{{"perString", 1000}};
  era["list"] = std::move(list);
  era["stateString"] = boost::json::object{{"coins", 770}, {"source", "s"}, {"figures", std::move(figures)}};
  for (auto _ : state) {
    state.PauseTiming();
    boost::json::object copy = era;
    state.ResumeTiming();
    auto st = sim::era::apply_state_string(copy);
    if (!st) state.SkipWithError(st.error().message.c_str());
    benchmark::DoNotOptimize(copy);
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_SampleEra);
// Several reads, so that the figure is not only the first touch of fresh memory.
BENCHMARK(BM_LargeEra)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_LargeEraAsValues)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_StateStringFigures)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
