// An order's way through the core as a request brings it: its JSON object read into an
// order, the door (which refuses it: the house's own executors are not there yet, or
// its checks stop it), and the order written back in its wire form. A mix of kinds, on
// the sample era with one house.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "boundary/wire/order.hpp"
#include "derived.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "orders.hpp"
#include "orders/parse.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "../tests/source_dir.hpp"

namespace {

namespace fs = std::filesystem;

const sim::world::World& order_world() {
  static const auto world = [] {
    auto text = sim::era::bundle_dir(fs::path(sim::testing::source_dir()) / "eras" / "sample");
    if (!text) sim::fatal(text.error().message.c_str());
    auto era = sim::era::Era::from_bundle(*text);
    if (!era) sim::fatal(era.error().message.c_str());
    auto w = sim::world::World::build(*era);
    if (!w) sim::fatal(w.error().message.c_str());
    return std::make_unique<const sim::world::World>(std::move(*w));
  }();
  return *world;
}

constexpr std::array<std::string_view, 10> kOrders{
    R"({"type":"buy","target":"convoy","convoy":"player-c7","market":1,"good":"rice","qty":2,"maxPrice":3})",
    R"({"type":"sell","target":"warehouse","market":1,"good":"wheat","qty":2,"minPrice":3,"credit":true})",
    R"({"type":"move","convoy":"c7","to":2,"guards":2,"company":true,"sailInStorm":true})",
    R"({"type":"store","convoy":"c7","market":1,"good":"rice","qty":2,"keeper":true})",
    R"({"type":"newConvoy","market":1,"leader":"player-k2","units":{"boat":1,"pack":2}})",
    R"({"type":"setStanding","convoy":"c7","route":{"stops":[{"market":1,"buy":{"rice":{"qty":2,"maxPrice":3}},"sell":{"wheat":{"qty":4,"minPrice":5}}},{"market":2}],"loop":true}})",
    R"({"type":"borderBarter","convoy":"c7","market":1,"give":"rice","giveQty":2,"take":"wheat","takeQty":3,"maxPayment":4})",
    R"({"type":"advance","market":1,"good":"rice","qty":2,"price":3,"months":4})",
    R"({"type":"rent","market":1,"jian":4})",
    R"({"type":"placeAgent","market":1,"amount":100})",
};

void BM_OrderParseDoorEncode(benchmark::State& bench) {
  const sim::world::World& world = order_world();
  auto opened = sim::state::open_mission(world, 7, {}, std::nullopt);
  if (!opened) {
    bench.SkipWithError(opened.error().message.c_str());
    return;
  }
  sim::state::State state = std::move(*opened);
  sim::house::House house;
  house.id = "player";
  house.is_player = true;
  sim::house::Convoy convoy;
  convoy.id = 7;
  convoy.at = sim::ids::Mkt{1};
  convoy.cargo.assign(world.goods.size(), 0);
  convoy.cost_basis.assign(world.goods.size(), 0);
  house.convoys.push_back(convoy);
  state.houses.list.insert(state.houses.list.begin(), house);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);

  std::vector<boost::json::value> objects;
  for (std::string_view text : kOrders) objects.push_back(boost::json::parse(text));
  const auto ids = sim::orders::protocol::Ids::state(state);
  // Every object must read, or the figures would time the refusals of a parse.
  for (const auto& v : objects)
    if (auto o = sim::orders::protocol::order(world, ids, v); !o) {
      bench.SkipWithError(o.error().message.c_str());
      return;
    }

  const sim::ids::HouseIx h{0};
  std::size_t refused = 0;
  for (auto _ : bench) {
    for (const auto& v : objects) {
      auto order = sim::orders::protocol::order(world, ids, v);
      auto outcome =
          sim::orders::execute_order(world, state, derived, h, *order, false, nullptr, nullptr);
      refused += outcome && !outcome->ok() ? 1 : 0;
      auto wire = sim::boundary::wire::order_json(world, state, state.houses[h], *order);
      benchmark::DoNotOptimize(wire);
    }
  }
  bench.counters["refused"] = static_cast<double>(refused);
  bench.SetItemsProcessed(static_cast<std::int64_t>(bench.iterations() * objects.size()));
  bench.counters["per_order"] = benchmark::Counter(
      static_cast<double>(objects.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_OrderParseDoorEncode)->Unit(benchmark::kMicrosecond);

}  // namespace
