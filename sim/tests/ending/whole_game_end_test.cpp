// A whole game of the sample era, its span cut short by the settings, played to its last
// day and ended: every house scored and told, the end kept through a save, and games
// loaded from saves made before and after the end going on byte for byte as the game
// they came from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "day/carry.hpp"
#include "history.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "missions/later.hpp"
#include "save.hpp"
#include "settings.hpp"
#include "state.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace t_whole_game_end {

using sim::boundary::Game;
using Bytes = std::vector<std::uint8_t>;

Bytes saved(const Game& g) {
  auto bytes = sim::save::saved(g.sim.state, sim::day::carry::take(g.sim.state, g.sim.derived));
  if (!bytes) ADD_FAILURE() << bytes.error().message;
  return bytes ? std::move(*bytes) : Bytes{};
}

Game loaded(const Bytes& bytes) {
  auto g = Game::load(sim::testing::sample_era(), bytes);
  if (!g) {
    ADD_FAILURE() << g.error().message;
    std::abort();
  }
  return std::move(g->first);
}

void call(Game& g, std::string_view name) {
  auto r = g.call(name, boost::json::object{});
  ASSERT_TRUE(r) << name << ": " << r.error().message;
}

void run_days(Game& g, std::uint32_t days) {
  auto r = g.run(days, true);
  ASSERT_TRUE(r) << r.error().message;
}

// The sample era's game, played to a last day 45 days after its first: the era's own
// span is years, too long for a test, and the end is the host's to call.
constexpr std::int32_t kLastDay = 45;

Game short_era_game() {
  const auto& era = sim::testing::sample_era();
  auto opened = Game::new_with_opening(era, 11, sim::boundary::SeatChoice{std::string(*era.default_seat()), false},
                                       sim::situations::Mode::Historical,
                                       sim::house::open::Opening::DistantTrader);
  if (!opened) {
    ADD_FAILURE() << opened.error().message;
    std::abort();
  }
  Game g = std::move(*opened);
  // The markets' own opening does not lay out the grid yet; a save needs one.
  auto& state = g.sim.state;
  state.markets = sim::market::Markets::make(g.sim.world.all_markets, g.sim.world.goods.size());
  g.sim.derived = sim::derived::Derived::rebuild(g.sim.world, state);
  return g;
}

TEST(WholeGameEnd, AGamePlayedToItsLastDayIsEndedScoredAndGoesOnAfterLoading) {
  Game g = short_era_game();
  while (g.sim.state.day < kLastDay) {
    run_days(g, 1);
    if (testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(g.sim.state.day, 45);
  EXPECT_FALSE(g.sim.state.ending.ended_on);
  // The monthly watch has noted every house on the way.
  ASSERT_GE(g.sim.state.ending.records.size(), 1u);
  EXPECT_TRUE(g.sim.state.ending.records[0]);

  const Bytes before_end = saved(g);
  call(g, "end");
  const auto& result = g.sim.state.ending.result;
  ASSERT_TRUE(result);
  EXPECT_EQ(result->day, 45);
  EXPECT_EQ(g.sim.state.ending.ended_on, 45);
  ASSERT_EQ(result->houses.size(), g.sim.state.houses.size());
  std::uint32_t first = 0;
  for (const auto& s : result->houses) {
    ASSERT_TRUE(s.lost);
    EXPECT_EQ(s.total, s.wealth_score + s.standing_score + s.line_score);
    if (s.rank == 1) ++first;
  }
  EXPECT_EQ(first, 1u);
  const auto& player = g.sim.state.houses.list.at(0);
  EXPECT_EQ(player.messages.back().text.rfind("the capital has fallen: the house is reckoned at ", 0), 0u);
  // Running stops at once while the game has ended and the player has not gone on.
  auto stopped = g.run(3, true);
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(stopped->paused);
  EXPECT_EQ(g.sim.state.day, 45);

  const Bytes after_end = saved(g);
  call(g, "end");  // a second end changes nothing
  EXPECT_EQ(saved(g), after_end);

  // Ended in a game loaded from before the end, the same end.
  Game from_before = loaded(before_end);
  call(from_before, "end");
  EXPECT_EQ(saved(from_before), after_end);

  // Going on after the end, the game and its loaded copy stay the same game.
  Game from_after = loaded(after_end);
  EXPECT_EQ(from_after.sim.state.ending.result, result);
  for (Game* game : {&g, &from_after}) {
    call(*game, "goOn");
    run_days(*game, 35);
  }
  EXPECT_EQ(g.sim.state.day, 80);
  EXPECT_EQ(saved(from_after), saved(g));
  EXPECT_EQ(g.sim.state.ending.free_play, 1);
  EXPECT_EQ(g.sim.state.ending.result, from_after.sim.state.ending.result);
}

}  // namespace t_whole_game_end
