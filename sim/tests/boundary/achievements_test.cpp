// The achievements of the player's house: switched on by the first request, which reports
// every code that holds in table order; each code reported once; the worth codes rising
// together; the end of the game's codes only for a house that came through; and ten years
// of free play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "ending/world_rec.hpp"
#include "ending_rec.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "save.hpp"
#include "day/carry.hpp"
#include "played_game.hpp"

namespace t_achievements {

using sim::boundary::Game;
namespace played = sim::boundary::played;

std::vector<std::string> ask(Game& g) {
  auto r = g.call("achievements", boost::json::object{});
  EXPECT_TRUE(r) << (r ? "" : r.error().message);
  std::vector<std::string> out;
  if (!r) return out;
  for (const auto& v : r->as_array()) out.emplace_back(v.as_string());
  return out;
}

// Sets the player's cash so that the house is worth `wen`.
void worth(Game& g, double wen) {
  auto& s = g.sim.state;
  const auto& h = s.houses.list.at(0);
  const double now = sim::house::wealth(g.sim.world, s, sim::ids::HouseIx{0}).wealth;
  s.holders.coin.at(h.holder.v) += static_cast<std::int64_t>(wen - now);
}

Game sold_at_the_capital() {
  Game g = played::stocked_game();
  auto& h = g.sim.state.houses.list.at(0);
  h.books.markets[h.seat].sales = 120;  // what a sale there books
  g.sim.world.capital = h.seat;
  h.warehouses[h.seat].assign(g.sim.world.goods.size(), 0);
  h.workshops.clear();
  return g;
}

TEST(Achievements, TheFirstRequestReportsWhatHoldsInTableOrderAndOnlyOnce) {
  Game g = sold_at_the_capital();
  EXPECT_FALSE(g.achievements);
  g.check_achievements();  // nothing is tracked before the first request
  EXPECT_FALSE(g.achievements);
  EXPECT_EQ(ask(g), (std::vector<std::string>{"FIRST_SALE", "TO_THE_CAPITAL", "WAREHOUSE"}));
  EXPECT_EQ(ask(g), std::vector<std::string>{});
  g.check_achievements();
  EXPECT_EQ(ask(g), std::vector<std::string>{});
  ASSERT_TRUE(g.achievements);
  EXPECT_EQ(g.achievements->last_seat, g.sim.state.houses.list.at(0).seat);

  // A game loaded back has no record: asking again reports again what still holds.
  auto bytes = sim::save::saved(g.sim.state, sim::day::carry::take(g.sim.state, g.sim.derived));
  ASSERT_TRUE(bytes);
  auto loaded = Game::load(sim::testing::sample_era(), *bytes);
  ASSERT_TRUE(loaded) << loaded.error().message;
  EXPECT_EQ(ask(loaded->first), (std::vector<std::string>{"FIRST_SALE", "WAREHOUSE"}));
}

TEST(Achievements, WorthCodesRiseInOrderWithinOneEvaluation) {
  Game g = played::stocked_game();
  worth(g, 1000);
  EXPECT_EQ(ask(g), std::vector<std::string>{});
  worth(g, 250'000'000);
  g.check_achievements();
  EXPECT_EQ(ask(g), (std::vector<std::string>{"WORTH_3000", "WORTH_30000", "WORTH_200000"}));
  worth(g, 5);  // earned codes stay earned
  worth(g, 2e9);
  g.check_achievements();
  EXPECT_EQ(ask(g), std::vector<std::string>{"WORTH_MILLION"});
}

TEST(Achievements, TheEndsCodesNeedAHouseThatCameThrough) {
  for (const bool ended : {false, true}) {
    Game g = played::stocked_game();
    worth(g, 0);
    using sim::ending::Title;
    g.sim.world.ending.titles = {Title{"jushi", 900, {}}, Title{"mingjia", 600, {}},
                                 Title{"fuhu", 300, {}}, Title{"zhongchan", 100, {}}};
    sim::ending::ScoreRecord result;
    sim::ending::HouseScore s;
    s.house = sim::ids::HouseIx{0};
    s.rank = 1;
    s.title = "mingjia";
    if (ended) s.ended = 3;
    result.houses = {s};
    g.sim.state.ending.result = result;
    g.sim.state.ending.ended_on = 10;
    const std::vector<std::string> through{"THE_FALL", "FIRST_AMONG_HOUSES", "TITLE_ZHONGCHAN",
                                           "TITLE_FUHU", "TITLE_MINGJIA"};
    EXPECT_EQ(ask(g), ended ? std::vector<std::string>{} : through) << ended;
  }
}

TEST(Achievements, TenYearsOfFreePlayCountFromTheDayAfterTheEnd) {
  Game g = played::stocked_game();
  worth(g, 0);
  auto& e = g.sim.state.ending;
  e.free_play = 1;
  e.ended_on = 100;
  const auto year = g.sim.world.settings.settings.days_per_year;
  g.sim.state.day = 100 + static_cast<std::int32_t>(10 * year);  // a day short
  EXPECT_EQ(ask(g), std::vector<std::string>{});
  ++g.sim.state.day;
  g.check_achievements();
  EXPECT_EQ(ask(g), std::vector<std::string>{"FREE_PLAY_TEN"});
}

}  // namespace t_achievements
