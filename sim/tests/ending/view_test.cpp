// The score view: the house's id and name, then the score, keys in a fixed order, absent
// values as null and every amount as an integer.
#include <gtest/gtest.h>

#include <string>

#include <boost/json.hpp>

#include "ending/view.hpp"
#include "ending_rec.hpp"
#include "json/write.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_ending_view {

using sim::ending::HouseScore;

TEST(EndingScoreView, ShowsTheHouseThenTheScoreInItsKeyOrder) {
  sim::state::State state;
  state.houses.list.resize(2);
  state.houses.list[0].id = "player";
  state.houses.list[0].name = "Shen";
  state.houses.list[1].id = "wang";
  state.houses.list[1].name = "Wang \"the elder\"";

  HouseScore standing;
  standing.house = sim::ids::HouseIx{0};
  standing.wealth = 12'000'000'000;
  standing.wealth_score = 1008;
  standing.standing_score = 150;
  standing.line_score = 300;
  standing.total = 1458;
  standing.rank = 1;
  standing.title = "merchantPrince";
  standing.lost = sim::ending::FallLosses{1, 2, 3, 4, -5, 6, 7, 8};
  standing.kin_lost = {"Shen Kuo", "Shen Gua"};

  HouseScore early;
  early.house = sim::ids::HouseIx{1};
  early.wealth = -300;
  early.total = -2;
  early.ended = 120;
  early.reason = "bankrupt";

  HouseScore gone = early;
  gone.house = sim::ids::HouseIx{7};
  gone.ended.reset();
  gone.reason.reset();

  struct Case {
    const HouseScore* score;
    const char* json;
  };
  const Case cases[] = {
      {&standing,
       R"({"id":"player","name":"Shen","wealth":12000000000,"wealthScore":1008,"standingScore":150,)"
       R"("lineScore":300,"total":1458,"rank":1,"title":"merchantPrince","ended":null,"reason":null,)"
       R"("lost":{"cash":1,"deposit":2,"vouchers":3,"paper":4,"stock":-5,"transport":6,"buildings":7,)"
       R"("pawnshops":8},"kinLost":["Shen Kuo","Shen Gua"]})"},
      {&early,
       R"({"id":"wang","name":"Wang \"the elder\"","wealth":-300,"wealthScore":0,"standingScore":0,)"
       R"("lineScore":0,"total":-2,"rank":0,"title":"","ended":120,"reason":"bankrupt","lost":null,)"
       R"("kinLost":[]})"},
      // A score naming a house the state does not hold shows it without id or name.
      {&gone,
       R"({"id":"","name":"","wealth":-300,"wealthScore":0,"standingScore":0,"lineScore":0,)"
       R"("total":-2,"rank":0,"title":"","ended":null,"reason":null,"lost":null,"kinLost":[]})"},
  };
  const sim::world::World world;
  for (const Case& c : cases) {
    const boost::json::object view = sim::ending::view::score_ts(world, state, *c.score);
    EXPECT_EQ(sim::json::to_text(view), c.json);
  }
}

}  // namespace t_ending_view
