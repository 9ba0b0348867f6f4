// The run command's program: opens a new game on an era as a host would, gives the
// player's house a few orders, runs some days, saves the game in the middle of a day,
// loads it back and says what happened.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "boundary/game.hpp"
#include "day.hpp"
#include "day/carry.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "market_rec.hpp"
#include "save.hpp"

namespace {

using sim::boundary::Game;

int fail(const std::string& what) {
  std::fprintf(stderr, "run: %s\n", what.c_str());
  return 1;
}

sim::Status run_ticks(Game& game, long ticks) {
  for (long i = 0; i < ticks; ++i)
    SIM_CHECK(sim::day::tick(game.sim.world, game.sim.state, game.sim.derived));
  return {};
}

// One order of the player's house, written as a host writes it, and the game's answer.
std::string order(Game& game, const std::string& text) {
  auto answer = game.act("player", boost::json::parse(text));
  if (!answer) return "failed: " + answer.error().message;
  const boost::json::object& a = answer->as_object();
  if (!a.at("ok").as_bool()) return "refused: " + std::string(a.at("reason").as_string());
  const boost::json::value& detail = a.at("detail");
  return detail.is_string() ? std::string(detail.as_string()) : "done";
}

sim::Result<std::vector<std::uint8_t>> save(const Game& game) {
  return sim::save::saved(game.sim.state, sim::day::carry::take(game.sim.state, game.sim.derived));
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path era_dir = argc > 1 ? argv[1] : "eras/sample";
  std::filesystem::path out = argc > 2 ? argv[2] : "build/sample.save";
  std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  long days = argc > 4 ? std::strtol(argv[4], nullptr, 10) : 40;
  if (days < 2) days = 2;

  auto bundle = sim::era::bundle_dir(era_dir);
  if (!bundle) return fail(bundle.error().message);
  auto era = sim::era::Era::from_bundle(*bundle);
  if (!era) return fail(era.error().message);
  fmt::print("era {}: {} bytes of bundle; {} provinces, {} routes, {} goods, {} workshops, "
             "{} foreign states\n",
             era_dir.string(), bundle->size(), era->provinces.size(), era->routes.size(),
             era->goods.size(), era->workshops.size(), era->foreign.size());

  // A new game seats the player where the era says a new game starts.
  auto seat = era->default_seat();
  if (!seat) return fail("the era names no seat for a new game");
  auto opened = Game::new_with_opening(*era, seed, sim::boundary::SeatChoice{std::string(*seat)},
                                       sim::situations::Mode::Historical,
                                       sim::house::open::Opening::DistantTrader);
  if (!opened) return fail(opened.error().message);
  Game game = std::move(*opened);
  Game::forgiving_start(game);
  const sim::world::World& world = game.sim.world;
  sim::state::State& state = game.sim.state;
  fmt::print("world: {} markets ({} provinces, {} abroad, {} counties), {} goods, {} routes\n",
             world.all_markets, world.province_count, world.market_count - world.province_count,
             world.county_count, world.goods.size(), world.routes.size());
  fmt::print("new game, seed {}, at {}: day {}, opening coin {} wen in {} money areas\n", seed,
             *seat, state.day, state.opening_coin, state.area_totals.size());
  if (state.houses.list.empty()) return fail("the game opened without the player's house");
  const sim::house::House& player = state.houses.list.front();
  fmt::print("the player's house \"{}\": {} kin, {} convoy(s), cash {} wen\n", player.name,
             player.kin.size(), player.convoys.size(), state.holders.coin[player.holder.i()]);

  // The markets' own opening does not fill the grid yet: the seat is given a stock of rice
  // (else of the first good) so that the player has something to trade.
  const sim::ids::Mkt at = player.seat;
  const auto rice = world.good_index.find("rice");
  const sim::ids::Good good = rice != world.good_index.end() ? rice->second : sim::ids::Good{0};
  state.markets = sim::market::Markets::make(world.all_markets, world.goods.size());
  const std::size_t cell = state.markets.cell(at, good);
  state.markets.stock[cell] = 400 * sim::ids::kUnit;
  state.markets.usual[cell] = 40;
  state.markets.demand[cell] = 40;
  game.sim.derived = sim::derived::Derived::rebuild(world, state);

  const std::string convoy = fmt::format("{}-c{}", player.id, player.convoys.at(0).id);
  const std::string& good_id = world.goods[good.i()].id;
  fmt::print("order: buy 5 {} at {}: {}\n", good_id, world.market_names[at.i()],
             order(game, fmt::format(R"({{"type":"buy","target":"convoy","convoy":"{}","market":{},)"
                                     R"("good":"{}","qty":5,"maxPrice":1e9}})",
                                     convoy, at.i(), good_id)));
  if (auto r = run_ticks(game, 12); !r) return fail(r.error().message);
  fmt::print("a day later the convoy holds {:.1f} {}\n",
             static_cast<double>(player.convoys.at(0).cargo.at(good.i())) / sim::ids::kUnit,
             good_id);
  fmt::print("order: sell 5 {}: {}\n", good_id,
             order(game, fmt::format(R"({{"type":"sell","target":"convoy","convoy":"{}","market":{},)"
                                     R"("good":"{}","qty":5,"minPrice":0}})",
                                     convoy, at.i(), good_id)));

  const long ticks = (days - 1) * 12 + 3;  // the save falls in the middle of a day
  if (auto r = run_ticks(game, ticks); !r) return fail(r.error().message);
  fmt::print("ran to day {}, hour {} ({}); cash {} wen\n", state.day, state.hour,
             sim::day::shichen_name(world, state.hour), state.holders.coin[player.holder.i()]);

  auto bytes = save(game);
  if (!bytes) return fail(bytes.error().message);
  std::filesystem::create_directories(out.parent_path().empty() ? "." : out.parent_path());
  std::ofstream(out, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  fmt::print("saved {} bytes to {}\n", bytes->size(), out.string());

  auto loaded = Game::load(*era, *bytes);
  if (!loaded) return fail(loaded.error().message);
  auto again = save(loaded->first);
  const bool same = again && *again == *bytes;
  fmt::print("loaded it back (format {}): {}; the books {}\n", loaded->second,
             same ? "the same game, byte for byte" : "DIFFERENT",
             sim::ledger::check(loaded->first.sim.state) ? "balance" : "do not balance");
  return same ? 0 : 1;
}
