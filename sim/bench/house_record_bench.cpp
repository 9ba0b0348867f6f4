// The player's house record and quests view as every snapshot writes them: a house with
// a family, twenty convoys, ten warehouses and a year of ledger months, on the sample era.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <boost/json.hpp>

#include "boundary/house_record.hpp"
#include "boundary/quests.hpp"
#include "derived.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "house/books_rec.hpp"
#include "house_rec.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "../tests/source_dir.hpp"

namespace {

namespace fs = std::filesystem;

const sim::world::World& record_world() {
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

struct Game {
  sim::state::State state;
  sim::derived::Derived derived;
};

std::unique_ptr<Game> busy_house(benchmark::State& bench) {
  const sim::world::World& world = record_world();
  auto opened = sim::state::open_mission(world, 7, {}, std::nullopt);
  if (!opened) {
    bench.SkipWithError(opened.error().message.c_str());
    return nullptr;
  }
  auto game = std::make_unique<Game>();
  game->state = std::move(*opened);
  auto& houses = game->state.houses.list;
  if (houses.empty()) {
    sim::house::House h;
    h.id = "player";
    h.is_player = true;
    houses.push_back(h);
  }
  sim::house::House& h = houses.front();
  const std::size_t goods = world.goods.size();
  for (std::uint32_t i = 0; i < 20; ++i) {
    sim::house::Convoy c;
    c.id = 100 + i;
    c.at = sim::ids::Mkt{static_cast<std::uint16_t>(i % 5)};
    c.cargo.assign(goods, 1'000'000);
    c.cost_basis.assign(goods, 50);
    h.convoys.push_back(std::move(c));
  }
  for (std::uint16_t m = 0; m < 10; ++m) h.warehouses[sim::ids::Mkt{m}].assign(goods, 2'000'000);
  for (std::int32_t month = 0; month < 12; ++month) {
    sim::house::books::LedgerMonth lm{month, std::vector<std::int64_t>(34, 0),
                                      std::vector<std::int64_t>(34, 0)};
    lm.income[0] = 1000 + month;
    lm.spending[1] = 700 + month;
    h.ledger.push_back(std::move(lm));
  }
  game->derived = sim::derived::Derived::rebuild(world, game->state);
  return game;
}

void BM_HouseRecord(benchmark::State& bench) {
  const auto game = busy_house(bench);
  if (!game) return;
  const bool books = bench.range(0) != 0;
  for (auto _ : bench) {
    auto v = sim::boundary::house_record::house_json(record_world(), game->state, game->derived, 0, books);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_HouseRecord)->Arg(0)->Arg(1);

void BM_QuestsView(benchmark::State& bench) {
  const auto game = busy_house(bench);
  if (!game) return;
  for (auto _ : bench) {
    auto v = sim::boundary::quests::view(record_world(), game->state, 0);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_QuestsView);

}  // namespace
