// The open game: how a new game opens and why it is refused, the forgiving start, and a
// saved game loaded back into the world it was played in.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "boundary/game.hpp"
#include "counties.hpp"
#include "day/carry.hpp"
#include "era.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "save.hpp"
#include "../sample_world.hpp"

namespace sim::boundary {
namespace t_game {

using house::open::Opening;
using situations::Mode;

constexpr const char* kSeat = "Hangzhou";

era::Era sample_with(std::initializer_list<std::pair<std::string, std::string>> keys) {
  era::Era e = testing::sample_era();
  for (const auto& [k, v] : keys) e.era[k] = boost::json::parse(v);
  return e;
}

Result<Game> new_game(const era::Era& era, const SeatChoice& seat, Mode mode = Mode::Historical,
                      Opening opening = Opening::DistantTrader) {
  return Game::new_with_opening(era, 7, seat, mode, opening);
}

std::string error_of(const Result<Game>& g) { return g ? std::string("opened") : g.error().message; }

std::vector<std::uint8_t> saved(const Game& g) {
  auto bytes = save::saved(g.sim.state, day::carry::take(g.sim.state, g.sim.derived));
  EXPECT_TRUE(bytes) << bytes.error().message;
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// The markets' own opening does not lay out the grid yet; a save needs one to be playable.
void give_grid(Game& g) {
  g.sim.state.markets = market::Markets::make(g.sim.world.all_markets, g.sim.world.goods.size());
  g.sim.derived = derived::Derived::rebuild(g.sim.world, g.sim.state);
}

TEST(OpenGame, RefusalsComeInTheirOrder) {
  const era::Era& era = testing::sample_era();
  missions::later::Worlds worlds;
  struct Case {
    std::string seat;
    Opening opening;
    std::optional<std::string> mission;
    std::optional<std::string> date;
    std::string want;
  };
  const Case cases[] = {
      // The Xia seat is refused these openings before any world is built.
      {"xingqing", Opening::Shopkeeper, {}, {}, "the shopkeeper and agent openings are available at Corvan seats"},
      {"xingqing", Opening::Agent, {}, {}, "the shopkeeper and agent openings are available at Corvan seats"},
      {"Nowhere", Opening::DistantTrader, {}, {}, "not a province: Nowhere"},
      // The world's markets are looked up by name, not by id.
      {"hangzhou", Opening::DistantTrader, {}, {}, "not a province: hangzhou"},
      {kSeat, Opening::DistantTrader, "silk road", {}, "no mission silk road"},
      {kSeat, Opening::DistantTrader, {}, "1100-01", "1100-01 is not one of the era's starting dates"},
      {kSeat, Opening::DistantTrader, {}, "soon", "history: bad date soon"},
      {kSeat, Opening::Agent, {}, {}, "the agent opening is not available yet"},
      {kSeat, Opening::Shopkeeper, {}, {}, "rent: not available yet"},
  };
  for (const Case& c : cases) {
    auto g = Game::open(era, 7, SeatChoice{c.seat, false}, Mode::Historical, c.opening, c.mission,
                        c.date, worlds, std::nullopt);
    EXPECT_EQ(error_of(g), c.want) << c.seat;
  }
}

TEST(OpenGame, QingtangIsNoSeat) {
  auto g = new_game(testing::sample_era(), SeatChoice{kSeat});
  ASSERT_TRUE(g) << g.error().message;
  const auto& q = g->sim.world.qingtang_market;
  ASSERT_TRUE(q) << "the sample era's home realm has the Qingtang market";
  const std::string name = g->sim.world.market_names[q->market.i()];
  EXPECT_EQ(error_of(new_game(testing::sample_era(), SeatChoice{name})),
            "Qingtang is a campaign destination");
}

TEST(OpenGame, ScenariosAndLaterDatesAreRefusedClearly) {
  const era::Era with = sample_with(
      {{"missions", R"({"guild": {"opening": {"seat": "Hangzhou", "date": "1101-03"}},
                         "broken": {"opening": {"seat": 7}}})"}});
  missions::later::Worlds worlds;
  auto run = [&](Mode mode, const std::string& name) {
    auto g = Game::open_mission(with, 7, mode, name, std::nullopt, worlds, std::nullopt);
    return error_of(g);
  };
  EXPECT_EQ(run(Mode::FreePlay, "guild"), "a scenario is played with history, not in free play");
  EXPECT_EQ(run(Mode::Historical, "nothing"), "the era has no scenario nothing");
  EXPECT_EQ(run(Mode::Historical, "broken"), "the era has no scenario broken");
  // The era names the scenario, but the world keeps no mission of that name.
  EXPECT_EQ(run(Mode::Historical, "guild"), "no mission guild");

  auto date = Game::mission_date(with, "guild");
  ASSERT_TRUE(date);
  EXPECT_EQ(*date, "1101-03");
  EXPECT_EQ(Game::mission_date(with, "broken").error().message, "the era has no scenario broken");

  // Neither the last day nor 1101-03 is one of the sample era's starting dates.
  auto later = Game::later_world(with, 7, Mode::Historical, "end", std::nullopt);
  ASSERT_FALSE(later);
  EXPECT_EQ(later.error().message, "end is not one of the era's starting dates");
  auto begun = Game::begin_world(with, 7, Mode::Bending, "1101-03", std::nullopt);
  ASSERT_FALSE(begun);
  EXPECT_EQ(begun.error().message, "1101-03 is not one of the era's starting dates");
  EXPECT_FALSE(Game::seats_at(with, 7, Mode::Historical, "1101-03", worlds));
}

TEST(OpenGame, ANewGameStartsAtDayZeroWithTheBoundaryRecordsEmpty) {
  const era::Era& era = testing::sample_era();
  const std::string before = boost::json::serialize(era.era);
  const std::size_t foreign = era.foreign.size();
  auto g = new_game(era, SeatChoice{kSeat});
  ASSERT_TRUE(g) << g.error().message;
  // The map builder changes only its own copy of the era.
  EXPECT_EQ(boost::json::serialize(era.era), before);
  EXPECT_EQ(era.foreign.size(), foreign);
  EXPECT_GT(g->sim.world.market_ids.size(), foreign + era.provinces.size())
      << "the game's world has the map's added markets";

  const state::State& s = g->sim.state;
  EXPECT_EQ(s.day, 0);
  EXPECT_EQ(s.history_mode, Mode::Historical);
  EXPECT_EQ(s.ending.free_play, 0);
  ASSERT_FALSE(s.houses.list.empty());
  const house::House& player = s.houses.list.front();
  EXPECT_TRUE(player.is_player);
  EXPECT_EQ(g->sim.world.market_names[player.seat.i()], kSeat);
  EXPECT_EQ(g->price_days, std::vector<std::uint32_t>(90, kNoPriceDay));
  EXPECT_TRUE(g->price_ages.empty() && g->journal.empty() && g->results.empty());
  EXPECT_FALSE(g->achievements || g->pass_events || g->stop_on_arrival || g->results_stale ||
               g->appended_sent);
}

TEST(OpenGame, FreePlayIsTheSeatChoicesToMake) {
  // The free-play flag of the seat wins over the mode asked for.
  auto g = new_game(testing::sample_era(), SeatChoice{kSeat, true}, Mode::Bending);
  ASSERT_TRUE(g) << g.error().message;
  EXPECT_EQ(g->sim.state.history_mode, Mode::FreePlay);
  EXPECT_EQ(g->sim.state.ending.free_play, 1);
  auto bending = new_game(testing::sample_era(), SeatChoice{kSeat}, Mode::Bending);
  ASSERT_TRUE(bending);
  EXPECT_EQ(bending->sim.state.history_mode, Mode::Bending);
  EXPECT_EQ(bending->sim.state.ending.free_play, 0);
}

TEST(OpenGame, TheForgivingStartLeavesTradeToThePlayer) {
  auto g = new_game(testing::sample_era(), SeatChoice{kSeat});
  ASSERT_TRUE(g) << g.error().message;
  house::House& h = g->sim.state.houses.list.front();
  h.systems = {};
  h.workshops.push_back(house::Workshop{.id = 1, .market = h.seat});
  Game::forgiving_start(*g);
  // trade, workshops, finance, kin, household, state
  EXPECT_EQ(h.systems, (std::array<bool, 6>{false, true, true, true, true, true}));
  EXPECT_TRUE(h.workshops.back().auto_);
}

TEST(OpenGame, TheQingtangDealersPayAtMostTheirCash) {
  auto g = new_game(testing::sample_era(), SeatChoice{kSeat});
  ASSERT_TRUE(g) << g.error().message;
  give_grid(*g);
  const world::World& w = g->sim.world;
  state::State& s = g->sim.state;
  const auto& q = *w.qingtang_market;
  const std::int64_t cash = static_cast<std::int64_t>(q.cash);
  const std::size_t row = q.market.i();
  // The dealers' row is their own: the player's opening cash is untouched by the opening.
  EXPECT_EQ(s.holders.kind.at(q.holder_row), holders::HolderKind::Regional);
  EXPECT_EQ(s.holders.coin[s.houses.list.front().holder.i()],
            static_cast<std::int64_t>(w.settings.settings.houses.player_cash));
  s.holders.coin[q.holder_row] = cash + 500;
  const std::int64_t at_market = s.holders.coin[row];
  ASSERT_TRUE(open_qingtang(w, s));
  EXPECT_EQ(s.holders.coin[q.holder_row], 500);
  EXPECT_EQ(s.holders.coin[row], at_market + cash);
  const ids::Good tea = w.good_index.at("tea");
  EXPECT_EQ(s.markets.stock_of(q.market, tea), 400 * ids::kUnit);

  s.holders.coin[q.holder_row] = -20;
  ASSERT_TRUE(open_qingtang(w, s));
  EXPECT_EQ(s.holders.coin[q.holder_row], -20);
  EXPECT_EQ(s.holders.coin[row], at_market + cash);
}

TEST(OpenGame, ModesAndOpeningsAreReadByName) {
  EXPECT_EQ(*mode_named(boost::json::value("freePlay")), Mode::FreePlay);
  EXPECT_EQ(*opening_named(boost::json::value("agent")), Opening::Agent);
  EXPECT_EQ(*opening_named(boost::json::parse(R"({"shopkeeper": null})")), Opening::Shopkeeper);
  EXPECT_FALSE(mode_named(boost::json::value("Historical")));
  EXPECT_FALSE(opening_named(boost::json::value(1)));
}

TEST(LoadGame, ASavedGameLoadsBackToTheSameBytes) {
  auto g = new_game(testing::sample_era(), SeatChoice{kSeat});
  ASSERT_TRUE(g) << g.error().message;
  give_grid(*g);
  const std::vector<std::uint8_t> bytes = saved(*g);
  auto loaded = Game::load(testing::sample_era(), bytes);
  ASSERT_TRUE(loaded) << loaded.error().message;
  EXPECT_EQ(loaded->second, state::kFormat);
  EXPECT_EQ(saved(loaded->first), bytes);
  EXPECT_EQ(loaded->first.sim.world.market_names, g->sim.world.market_names);
  EXPECT_EQ(loaded->first.price_days, std::vector<std::uint32_t>(90, kNoPriceDay));
}

TEST(LoadGame, RefusalsPassTheirMessagesOn) {
  auto g = new_game(testing::sample_era(), SeatChoice{kSeat});
  ASSERT_TRUE(g) << g.error().message;
  // Without a grid the save holds no market a game could be played in.
  auto empty = Game::load(testing::sample_era(), saved(*g));
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error().message, "the save has no playable markets");

  give_grid(*g);
  std::vector<std::uint8_t> bytes = saved(*g);
  auto direct = save::load_carried(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 10));
  ASSERT_FALSE(direct);
  auto cut = Game::load(testing::sample_era(),
                        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 10));
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().message, direct.error().message);
}

TEST(LoadGame, TheSeatRealmFollowsTheSavesMarkets) {
  const era::Era& era = testing::sample_era();
  const std::size_t base = era.foreign.size() + era.provinces.size();
  const std::size_t counties = counties::in_era(era);
  auto with_markets = [&](std::size_t extra, std::uint16_t seat) {
    state::State s;
    s.markets = market::Markets::make(counties + extra, 1);
    house::House h;
    h.is_player = true;
    h.seat = ids::Mkt{seat};
    s.houses.list.push_back(h);
    return s;
  };
  // One appended market (Qingtang) stays at home; a second means a foreign seat's map.
  EXPECT_EQ(save_realm(era, with_markets(base, 4)), map::kHomeRealm);
  EXPECT_EQ(save_realm(era, with_markets(base + 1, 4)), map::kHomeRealm);
  EXPECT_EQ(save_realm(era, with_markets(base + 2, 4)), map::kLiao);

  // With no appended market, a seat at the Liao resident market's row is Liao's.
  const era::Era liao = sample_with(
      {{"polities", R"({"liao": {"prefectures": {"yanshan": {"market": "Hangzhou"}}}})"}});
  ASSERT_EQ(era.provinces[4].name, "Hangzhou");
  EXPECT_EQ(save_realm(liao, with_markets(base, 4)), map::kLiao);
  EXPECT_EQ(save_realm(liao, with_markets(base, 3)), map::kHomeRealm);
  // A seat beyond the province rows is taken as a home-realm seat.
  EXPECT_EQ(save_realm(liao, with_markets(base, 60000)), map::kHomeRealm);
}

}  // namespace t_game
}  // namespace sim::boundary
