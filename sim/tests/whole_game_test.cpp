// A whole game on the sample era: opened, run past a month's end, saved in the middle of a
// day, loaded, and run on beside the game it came from; the two stay the same game byte for
// byte, and so do games run with one worker thread and with four.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>

#include "day.hpp"
#include "day/carry.hpp"
#include "counties/world_rec.hpp"
#include "derived.hpp"
#include "ledger.hpp"
#include "money_areas.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "house/open.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "movement_rec.hpp"
#include "orders.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "save.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "sample_world.hpp"

namespace t_whole_game {

namespace fs = std::filesystem;

using sim::testing::sample_world;

struct Game {
  sim::state::State state;
  sim::derived::Derived derived;
};

void run_ticks(Game& game, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    auto r = sim::day::tick(sample_world(), game.state, game.derived);
    ASSERT_TRUE(r) << "day " << game.state.day << ", hour " << int{game.state.hour} << ": "
                   << r.error().message;
  }
}

std::vector<std::uint8_t> save(const Game& game) {
  auto bytes = sim::save::saved(game.state, sim::day::carry::take(game.state, game.derived));
  if (!bytes) ADD_FAILURE() << bytes.error().message;
  return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

std::optional<Game> reloaded(const std::vector<std::uint8_t>& bytes, std::uint64_t threads) {
  auto loaded = sim::save::load_carried(bytes);
  if (!loaded) {
    ADD_FAILURE() << loaded.error().message;
    return std::nullopt;
  }
  auto resumed =
      sim::save::resumed(sample_world(), std::move(loaded->state), std::move(loaded->carry));
  if (!resumed) {
    ADD_FAILURE() << resumed.error().message;
    return std::nullopt;
  }
  Game g{std::move(resumed->state), std::move(resumed->derived)};
  g.derived.threads = threads;
  return g;
}

// The bytes of a game played with that many threads: `days` days and three double-hours, a
// save and a load, then `more` days on both the loaded game and the first.
std::vector<std::uint8_t> play(std::uint64_t threads, int days = 40, int more = 5) {
  const sim::world::World& world = sample_world();
  auto opened = sim::testing::new_state(world, 20260);
  if (!opened) {
    ADD_FAILURE() << opened.error().message;
    return {};
  }
  Game game{std::move(*opened), {}};
  game.derived = sim::derived::Derived::rebuild(world, game.state);
  game.derived.threads = threads;
  run_ticks(game, days * 12 + 3);
  EXPECT_EQ(game.state.day, days);
  EXPECT_EQ(game.state.hour, 5);
  EXPECT_TRUE(sim::day::carry::take(game.state, game.derived)) << "a carry in the middle of a day";

  const std::vector<std::uint8_t> bytes = save(game);
  auto loaded = sim::save::load_carried(bytes);
  if (!loaded) {
    ADD_FAILURE() << loaded.error().message;
    return {};
  }
  auto resumed = sim::save::resumed(world, std::move(loaded->state), std::move(loaded->carry));
  if (!resumed) {
    ADD_FAILURE() << resumed.error().message;
    return {};
  }
  Game again{std::move(resumed->state), std::move(resumed->derived)};
  again.derived.threads = threads;
  EXPECT_EQ(save(again), bytes) << "loading changes nothing";

  run_ticks(game, more * 12);
  run_ticks(again, more * 12);
  EXPECT_EQ(again.state.day, days + more);
  EXPECT_TRUE(sim::ledger::check(game.state)) << "the books balance";
  const std::vector<sim::ids::Area> areas = sim::money_areas::other_areas(game.state);
  EXPECT_FALSE(areas.empty()) << "the sample era has a money area after copper";
  EXPECT_GT(game.state.court.minted_all, 0) << "the court's mints cast every month";
  for (sim::ids::Area a : areas)
    EXPECT_EQ(game.state.money.area(a)->book.size(), static_cast<std::size_t>((days + more) / 30))
        << "one book row a month in area " << int{a.v};
  const std::vector<std::uint8_t> after = save(game);
  EXPECT_EQ(save(again), after) << threads << " threads";
  return after;
}

TEST(WholeGame, TheSampleEraNamesItsDoubleHours) {
  const std::vector<std::string> want = {"Zi", "Chou", "Yin", "Mao", "Chen", "Si",
                                         "Wu", "Wei",  "Shen", "You", "Xu",   "Hai"};
  for (std::uint8_t h = 0; h < 12; ++h) EXPECT_EQ(sim::day::shichen_name(sample_world(), h), want[h]);
}

TEST(WholeGame, SavedAndLoadedGamesRunOnAlikeForAnyThreadCount) {
  const std::vector<std::uint8_t> one = play(1);
  ASSERT_FALSE(one.empty());
  const std::vector<std::uint8_t> four = play(4);
  EXPECT_EQ(four, one);
}

// Past the first year's close: every yearly and monthly hook has run at least once.
TEST(WholeGame, AYearAndMoreRunsAlikeForAnyThreadCount) {
  const std::vector<std::uint8_t> one = play(1, 370, 30);
  ASSERT_FALSE(one.empty());
  const std::vector<std::uint8_t> four = play(4, 370, 30);
  EXPECT_EQ(four, one);
}

// A save at the day's turn carries nothing of the day and loses nothing; one at the seventh
// double-hour carries the day's working values, and both games go on as the first.
TEST(WholeGame, SavesAtTheTurnAndInTheDayGoOnAlike) {
  auto opened = sim::testing::new_state(sample_world(), 1207);
  ASSERT_TRUE(opened) << opened.error().message;
  Game game{std::move(*opened), {}};
  game.derived = sim::derived::Derived::rebuild(sample_world(), game.state);
  run_ticks(game, 33 * 12);
  ASSERT_EQ(game.state.hour, 2);
  EXPECT_FALSE(sim::day::carry::take(game.state, game.derived));
  const std::vector<std::uint8_t> at_turn = save(game);
  auto turned = reloaded(at_turn, 0);
  ASSERT_TRUE(turned);
  EXPECT_FALSE(turned->derived.dearth_morning);
  EXPECT_EQ(save(*turned), at_turn);

  run_ticks(game, 5);
  run_ticks(*turned, 5);
  ASSERT_EQ(game.state.hour, 7);
  ASSERT_TRUE(sim::day::carry::take(game.state, game.derived));
  const std::vector<std::uint8_t> in_day = save(game);
  EXPECT_EQ(save(*turned), in_day) << "loaded at the turn";
  auto carried = reloaded(in_day, 0);
  ASSERT_TRUE(carried);
  EXPECT_EQ(save(*carried), in_day);

  run_ticks(game, 3 * 12);
  run_ticks(*carried, 3 * 12);
  EXPECT_EQ(carried->state.day, game.state.day);
  EXPECT_EQ(save(*carried), save(game)) << "loaded in the day, three days on";
}

// ---- the player's trade in a whole game ----

// The answer of an order as one text: "done: {detail}", its refusal, or "error: {}".
std::string said(const sim::Result<sim::orders::Outcome>& r) {
  if (!r) return "error: " + r.error().message;
  if (const auto* x = std::get_if<sim::orders::Refused>(&*r)) return x->reason;
  return "done: " + std::get<sim::orders::Done>(*r).detail.value_or("");
}

std::string act(Game& game, sim::orders::Kind kind) {
  sim::orders::Order order;
  order.kind = std::move(kind);
  order.by = sim::orders::By::Player;
  boost::json::object moved;
  return said(sim::orders::act(sample_world(), game.state, game.derived, sim::ids::HouseIx{0},
                               order, moved));
}

// A seated game whose seat's first good is stocked. The markets' own opening does not fill
// the grid yet, so the game is given one: every cell empty but that one.
Game seated_game(std::uint64_t threads) {
  const sim::world::World& world = sample_world();
  auto opened = sim::testing::new_state(world, 4411, sim::ids::Mkt{0});
  if (!opened) {
    ADD_FAILURE() << opened.error().message;
    return {};
  }
  Game game{std::move(*opened), {}};
  game.state.markets = sim::market::Markets::make(world.all_markets, world.goods.size());
  const std::size_t cell = game.state.markets.cell(sim::ids::Mkt{0}, sim::ids::Good{0});
  game.state.markets.stock[cell] = 400 * sim::ids::kUnit;
  game.state.markets.usual[cell] = 40;
  game.state.markets.demand[cell] = 40;
  game.derived = sim::derived::Derived::rebuild(world, game.state);
  game.derived.threads = threads;
  return game;
}

// The player buys at the seat, waits a day while the goods are handled aboard, and sells
// them again; a save taken between is loaded and run beside the first game.
std::vector<std::uint8_t> trade_and_wait(std::uint64_t threads) {
  Game game = seated_game(threads);
  if (game.state.houses.list.empty()) {
    ADD_FAILURE() << "no house opened";
    return {};
  }
  const sim::house::Convoy& convoy = game.state.houses.list[0].convoys.at(0);
  const std::uint32_t id = convoy.id;
  namespace k = sim::orders::kind;
  const std::string bought = act(game, k::Buy{sim::orders::TradeTarget::Convoy, id,
                                              sim::ids::Mkt{0}, sim::ids::Good{0}, 5, 1e9});
  EXPECT_EQ(bought.rfind("done: bought 5.0 for ", 0), 0U) << bought;
  run_ticks(game, 6);
  const std::vector<std::uint8_t> bytes = save(game);
  std::optional<Game> again = reloaded(bytes, threads);
  if (!again) return {};
  EXPECT_EQ(save(*again), bytes) << "loading changes nothing";
  run_ticks(game, 12);
  run_ticks(*again, 12);
  EXPECT_GT(game.state.houses.list[0].convoys.at(0).cargo.at(0), 0) << "the goods came aboard";
  for (Game* g : {&game, &*again}) {
    const std::string sold = act(*g, k::Sell{sim::orders::TradeTarget::Convoy, id,
                                             sim::ids::Mkt{0}, sim::ids::Good{0}, 5, 0, false});
    EXPECT_EQ(sold.rfind("done: sold ", 0), 0U) << sold;
  }
  run_ticks(game, 12);
  run_ticks(*again, 12);
  const std::vector<std::uint8_t> after = save(game);
  EXPECT_EQ(save(*again), after) << threads << " threads";
  return after;
}

TEST(WholeGame, ThePlayersTradeGoesOnAlikeThroughASaveForAnyThreadCount) {
  const std::vector<std::uint8_t> one = trade_and_wait(1);
  ASSERT_FALSE(one.empty());
  const std::vector<std::uint8_t> four = trade_and_wait(4);
  EXPECT_EQ(four, one);
}

// ---- the player's convoy on the road in a whole game ----

sim::ids::Mkt named(std::string_view name) {
  const auto& names = sample_world().market_names;
  const auto at = std::find(names.begin(), names.end(), name);
  EXPECT_NE(at, names.end()) << name;
  return sim::ids::Mkt{static_cast<std::uint16_t>(at - names.begin())};
}

bool county_road(const sim::world::World& world, sim::ids::Edge e) {
  return e.i() >= world.counties.roads_from && e.i() < world.counties.roads_to;
}

// The convoy is given a boat beside its carts and buys at the seat. It is sent to a county
// of Suzhou, down a road, a canal and the county's waterway, with a move on to Suzhou and
// a sale there waiting for it (a county market keeps no coin to buy with). Saved and loaded
// on the way, both games arrive and sell alike.
std::vector<std::uint8_t> journey(std::uint64_t threads) {
  const sim::world::World& world = sample_world();
  Game game = seated_game(threads);
  if (game.state.houses.list.empty()) {
    ADD_FAILURE() << "no house opened";
    return {};
  }
  const sim::ids::Mkt county = named("Kunshan");
  const sim::ids::Mkt town = named("Suzhou");
  const std::size_t cell = game.state.markets.cell(town, sim::ids::Good{0});
  game.state.markets.stock[cell] = 40 * sim::ids::kUnit;
  game.state.markets.usual[cell] = 40;
  game.state.markets.demand[cell] = 40;
  game.derived = sim::derived::Derived::rebuild(world, game.state);
  game.derived.threads = threads;
  const auto convoy = [](Game& g) -> sim::house::Convoy& {
    return g.state.houses.list[0].convoys.at(0);
  };
  const std::uint32_t id = convoy(game).id;
  namespace k = sim::orders::kind;
  // Transport is not bought by order yet: the boat is handed to it.
  convoy(game).units.boat = 1;
  const std::string bought = act(game, k::Buy{sim::orders::TradeTarget::Convoy, id,
                                              sim::ids::Mkt{0}, sim::ids::Good{0}, 5, 1e9});
  EXPECT_EQ(bought.rfind("done: bought 5.0 for ", 0), 0U) << bought;
  run_ticks(game, 18);
  const sim::ids::Qty carried = convoy(game).cargo.at(0);
  EXPECT_GT(carried, 0) << "the goods came aboard";
  const std::string sent = act(game, k::Move{id, county});
  EXPECT_EQ(sent.rfind("done", 0), 0U) << sent;
  EXPECT_EQ(act(game, k::Move{id, town}), "done: waits for the convoy");
  EXPECT_EQ(act(game, k::Sell{sim::orders::TradeTarget::Convoy, id, town, sim::ids::Good{0}, 5,
                              0, false}),
            "done: waits for the convoy");
  // Sent at night, the convoy leaves with the morning's call.
  for (int i = 0; i < 12 && !convoy(game).travel; ++i) run_ticks(game, 1);
  if (!convoy(game).travel) {
    ADD_FAILURE() << "the convoy never left";
    return {};
  }
  EXPECT_EQ(convoy(game).travel->to, county);
  const std::vector<sim::ids::Edge> way =
      convoy(game).travel->edges(world, game.state.movement);
  EXPECT_TRUE(std::any_of(way.begin(), way.end(),
                          [&](sim::ids::Edge e) { return county_road(world, e); }));
  EXPECT_TRUE(std::any_of(way.begin(), way.end(), [&](sim::ids::Edge e) {
    return world.routes[e.i()].mode != sim::world::Mode::road;
  }));

  run_ticks(game, 12 * 8 + 5);
  EXPECT_TRUE(convoy(game).travel) << "saved on the road";
  const std::vector<std::uint8_t> bytes = save(game);
  std::optional<Game> again = reloaded(bytes, threads);
  if (!again) return {};
  EXPECT_EQ(save(*again), bytes) << "loading changes nothing";
  for (Game* g : {&game, &*again})
    for (int i = 0; i < 12 * 60 && (convoy(*g).travel || convoy(*g).at != town); ++i)
      run_ticks(*g, 1);
  EXPECT_FALSE(convoy(game).travel) << "arrived";
  EXPECT_EQ(convoy(game).at, town);
  EXPECT_TRUE(convoy(game).pending.empty()) << "the waiting orders ran on arrival";
  EXPECT_LT(convoy(game).cargo.at(0), carried) << "and sold";
  run_ticks(game, 12);
  run_ticks(*again, 12);
  const std::vector<std::uint8_t> after = save(game);
  EXPECT_EQ(save(*again), after) << threads << " threads";
  return after;
}

TEST(WholeGame, AConvoysJourneyGoesOnAlikeThroughASaveForAnyThreadCount) {
  const std::vector<std::uint8_t> one = journey(1);
  ASSERT_FALSE(one.empty());
  const std::vector<std::uint8_t> four = journey(4);
  EXPECT_EQ(four, one);
}

}  // namespace t_whole_game
