#include <gtest/gtest.h>

#include <cmath>

#include "bargain/terms.hpp"
#include "handling_rec.hpp"
#include "house/trade.hpp"
#include "trade_fixture.hpp"
#include "v8math.hpp"

namespace t_house_trade_common {

using namespace sim::testing::house_trade;
using sim::house::trade::Purchase;
using sim::house::trade::Sale;
using sim::ids::Good;
using sim::ids::Mkt;

struct TradeMen : ::testing::Test, Fixture {};

TEST_F(TradeMen, TheLeadingMansSkillSetsTheBrokersRelief) {
  const double scale = w.settings.people.capability.months;
  const auto& pair = w.settings.settings.bargain.skill;
  struct Case {
    const char* what;
    bool leads;
    std::uint32_t man;
    double skill;
  };
  const Case cases[] = {
      {"nobody leads", false, kKin, 0.5},
      {"a kin", true, kKin, 1 - sim::v8math::exp(-kKinPractice / scale)},
      {"a man neither kin nor hand", true, 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(sim::house::trade::goods_skill(s, kHouse, c.leads, c.man, scale), c.skill);
    const double relief = pair[0] + (pair[1] - pair[0]) * c.skill;
    const Sale sl = Sale::make(w, s, d, kHouse, Mkt{0}, Good{0}, c.leads, c.man, std::nullopt,
                               false, false, 0, 1);
    EXPECT_DOUBLE_EQ(sl.terms.relief, relief);
    const Purchase p = Purchase::make(w, s, kHouse, Mkt{0}, Good{0}, c.leads, c.man,
                                      std::nullopt, false, false, std::nullopt);
    EXPECT_DOUBLE_EQ(p.terms.relief, relief);
  }
  EXPECT_EQ(sim::house::trade::trader_name(s, kHouse, kKin), "Zhao Yi");
  EXPECT_EQ(sim::house::trade::trader_name(s, kHouse, 99), std::nullopt);
}

TEST(TradeTerms, TheBrokersShareComesOffByMarginOrRelief) {
  struct Case {
    const char* what;
    double share, relief, place;
    std::optional<double> margin;
    double t;
  };
  const Case cases[] = {
      {"relief", 0.1, 0.25, 1, std::nullopt, 0.075},
      {"relief at a known place", 0.1, 0.25, 2, std::nullopt, 0.15},
      {"a margin", 0.1, 0.25, 1, 4.0, 0.06},
      {"a margin of 100 percent", 0.1, 0.0, 3, 100.0, 0},
      {"a margin above 100 percent", 0.1, 0.0, 3, 250.0, 0},
      {"never above the whole", 0.8, 0.0, 2, std::nullopt, 1},
      {"no broker", 0, 0.4, 2, std::nullopt, 0},
      {"a share that is no number", std::nan(""), 0.4, 1, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::bargain::Terms t;
    t.share = c.share;
    t.relief = c.relief;
    t.place = c.place;
    EXPECT_DOUBLE_EQ(sim::bargain::broker_share(t, c.margin), c.t);
  }
}

TEST_F(TradeMen, ConvoyRoomCountsCargoAndGoodsBeingHandledAboard) {
  sim::house::House& h = s.houses.list[0];
  sim::house::Convoy c;
  c.id = 41;
  c.at = Mkt{0};
  c.cargo = {0, 10 * kUnit, 0, 0};  // 20 jin
  c.cost_basis.assign(4, 0);
  h.convoys.push_back(c);
  EXPECT_EQ(sim::house::trade::convoy_room(w, s, kHouse, 0), kInf) << "no transport";

  h.convoys[0].units.cart = 2;
  const double carts = 2 * w.settings.settings.transport.cart.capacity_jin;
  EXPECT_DOUBLE_EQ(sim::house::trade::convoy_room(w, s, kHouse, 0), carts - 20);

  sim::handling::Work lot;
  lot.weight = 12;
  lot.goods = {sim::handling::Goods{Good{3}, 4 * kUnit, 50}};  // 12 jin on the way in
  s.handling.scales[{kHouse, sim::handling::Place{sim::handling::Convoy{41}}}] = {lot};
  // A lot bound for another convoy does not count.
  s.handling.scales[{kHouse, sim::handling::Place{sim::handling::Convoy{42}}}] = {lot};
  EXPECT_DOUBLE_EQ(sim::house::trade::convoy_room(w, s, kHouse, 0), carts - 32);

  h.convoys[0].cargo[1] = 1'000'000 * kUnit;
  EXPECT_LT(sim::house::trade::convoy_room(w, s, kHouse, 0), 0) << "over-full is negative";
}

}  // namespace t_house_trade_common
