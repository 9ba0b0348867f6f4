// Which border traders the first rounds send on their first journeys.
#include <gtest/gtest.h>

#include "border/world_rec.hpp"
#include "border_rec.hpp"
#include "first_rounds.hpp"

namespace t_first_rounds_border {

using sim::ids::Mkt;

TEST(FirstRoundsBorder, OnlyATraderAtHomeInItsOwnOpenBorderMarketSetsOut) {
  sim::border::BorderWorld world;
  world.partners = {{Mkt{5}}, {Mkt{6}}};
  // Market 1 is partner 0's border market, market 2 partner 1's, market 0 nobody's.
  world.partner_by_place = {std::nullopt, 0, 1};
  sim::border::Border border;
  border.open = {true, false};

  struct Case {
    const char* what;
    Mkt home;
    std::uint8_t partner;
    bool journey;
    bool want;
  };
  const Case cases[] = {
      {"at home in its own open market", Mkt{1}, 0, false, true},
      {"on a journey", Mkt{1}, 0, true, false},
      {"home market not a border market", Mkt{0}, 0, false, false},
      {"home market of another country", Mkt{2}, 0, false, false},
      {"its country's border closed", Mkt{2}, 1, false, false},
      {"a country the border has no entry for", Mkt{1}, 3, false, false},
  };
  for (const Case& c : cases) {
    sim::border::Trader t;
    t.home = c.home;
    t.partner = c.partner;
    if (c.journey) t.round = sim::border::TraderRound{sim::border::Outward{}, {}};
    EXPECT_EQ(sim::opening_rounds::may_set_out(world, border, t), c.want) << c.what;
  }
  // Back home between journeys: its round was begun with an earlier journey.
  sim::border::Trader back;
  back.home = Mkt{1};
  back.round = sim::border::TraderRound{};
  EXPECT_FALSE(sim::opening_rounds::may_set_out(world, border, back));
}

}  // namespace t_first_rounds_border
