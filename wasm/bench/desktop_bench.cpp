// A request's round trip through the desktop core process: one "clock" frame written to
// its standard input and its answer read back from its standard output. The core is
// started once, outside the timed loop, with a game open, as a user interface holds it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <boost/json.hpp>

#include "core_process.hpp"
#include "era/bundle.hpp"
#include "frames.hpp"
#include "json/write.hpp"
#include "../../sim/tests/source_dir.hpp"

namespace {

void BM_ClockRoundTrip(benchmark::State& state) {
  auto core = desktop::CoreProcess::start(VANTAMERE_DESKTOP_CORE);
  if (!core) {
    state.SkipWithError(core.error().message.c_str());
    return;
  }
  auto bundle = sim::era::bundle_dir(sim::testing::source_dir() + "/eras/sample");
  if (!bundle) {
    state.SkipWithError(bundle.error().message.c_str());
    return;
  }
  boost::json::object req{{"method", "new"}, {"args", boost::json::array{boost::json::string(*bundle), 1, nullptr}}};
  auto opened = core->ask(sim::json::to_text(req));
  if (!opened || opened->json != R"({"value":null})") {
    state.SkipWithError("the core opened no game");
    return;
  }
  const auto frame = desktop::request_frame(R"({"method":"clock","args":[]})");
  for (auto _ : state) {
    if (!core->send(frame)) {
      state.SkipWithError("the core stopped reading");
      break;
    }
    auto a = core->answer();
    if (!a) {
      state.SkipWithError(a.error().message.c_str());
      break;
    }
    benchmark::DoNotOptimize(a->json.data());
  }
}
BENCHMARK(BM_ClockRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
