#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json.hpp>

#include "fixture.hpp"
#include "ledger.hpp"
#include "money_areas/exchange.hpp"
#include "money_areas/kinds.hpp"
#include "state.hpp"

namespace t_money_kinds_kinds {

using namespace t_money_kinds_fixture;

using sim::holders::HolderKind;
using sim::ids::Area;
using sim::ids::Holder;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::money_areas::MoneyCfg;
using sim::money_areas::Surcharge;
namespace kinds = sim::money_areas::kinds;
namespace ex = sim::money_areas::exchange;
using kinds::AreaBounds;
using kinds::Bindings;
using kinds::ExchangeArg;
using kinds::ExchangeOrder;

// ---- arguments ----

TEST_F(MoneyKinds, ArgumentsReadTheirKeysAndAnAmountIsANumberOrAShareText) {
  auto arg = kinds::parse<ExchangeArg>(boost::json::parse(R"({"to": "iron", "share": 0.5})"));
  ASSERT_TRUE(arg) << arg.error().message;
  EXPECT_EQ(*arg, (ExchangeArg{"iron", 0.5, std::nullopt}));
  arg = kinds::parse<ExchangeArg>(boost::json::parse(R"({"to": "copper", "amount": 120})"));
  ASSERT_TRUE(arg) << arg.error().message;
  EXPECT_EQ(arg->amount, (kinds::Amount{120.0}));
  arg = kinds::parse<ExchangeArg>(boost::json::parse(R"({"to": "copper", "amount": "2%purse"})"));
  ASSERT_TRUE(arg) << arg.error().message;
  EXPECT_EQ(arg->amount, (kinds::Amount{std::string("2%purse")}));

  auto bad = kinds::parse<ExchangeArg>(boost::json::parse(R"({"to": "iron", "amount": true})"));
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "data did not match any variant of untagged enum Amount");
  bad = kinds::parse<ExchangeArg>(boost::json::parse(R"({"share": 1})"));
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().message.find("missing field `to`"), std::string::npos)
      << bad.error().message;

  auto bounds = kinds::parse<AreaBounds>(boost::json::parse(R"({"area": "tin", "below": 3})"));
  ASSERT_TRUE(bounds) << bounds.error().message;
  EXPECT_EQ(*bounds, (AreaBounds{"tin", std::nullopt, 3.0}));
  auto issue = kinds::parse<kinds::PaperIssue>(
      boost::json::parse(R"({"issue": 4, "northwestCeiling": 2.5})"));
  ASSERT_TRUE(issue) << issue.error().message;
  EXPECT_EQ(*issue, (kinds::PaperIssue{std::nullopt, 4, 2.5}));
  auto mint = kinds::parse<kinds::AreaMintArg>(boost::json::parse(R"({"shareAYear": 0.25})"));
  ASSERT_TRUE(mint) << mint.error().message;
  EXPECT_EQ(mint->share_a_year, 0.25);
  auto rep = kinds::parse<kinds::PaperRepudiate>(boost::json::parse(R"({"terms": [3, 5]})"));
  ASSERT_TRUE(rep) << rep.error().message;
  EXPECT_EQ(rep->terms, (std::vector<std::int32_t>{3, 5}));
  EXPECT_FALSE(kinds::parse<kinds::PaperRepudiate>(boost::json::parse(R"({"terms": [1.5]})")));
  auto order = kinds::parse<ExchangeOrder>(boost::json::parse(R"({"from": 0, "amount": 30, "to": 1})"));
  ASSERT_TRUE(order) << order.error().message;
  EXPECT_EQ(*order, (ExchangeOrder{0, 30, 1}));
}

// ---- conditions ----

TEST_F(MoneyKinds, TheAreaIsAreaOneWhenUnnamedAndNeverCopperOrAnUnopenedArea) {
  open_pool(one, 100, 200);  // 2 iron coin a copper
  struct Case {
    std::optional<std::string> area;
    std::optional<Area> holds;
  };
  const Case cases[] = {
      {std::nullopt, one}, {"iron", one}, {"copper", std::nullopt},
      {"tin", std::nullopt},  // no pool opened there
      {"lead", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = kinds::cond_exchange_rate(w, s, house, AreaBounds{c.area, 1.5, std::nullopt}, {});
    EXPECT_EQ(got ? got->area : std::nullopt, c.holds) << c.area.value_or("(none)");
  }
  // A world of copper only: no kind finds an area.
  w.extra_areas = 0;
  EXPECT_FALSE(kinds::cond_exchange_rate(w, s, house, AreaBounds{}, {}));
  EXPECT_FALSE(kinds::cond_purse(w, s, house, AreaBounds{std::nullopt, std::nullopt, 1.0}, {}, houses));
}

TEST_F(MoneyKinds, BoundsAreStrictOnBothSides) {
  open_pool(one, 100, 200);
  struct Case {
    std::optional<double> above, below;
    bool holds;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, true}, {1.5, std::nullopt, true}, {2.0, std::nullopt, false},
      {std::nullopt, 2.0, false},         {std::nullopt, 2.5, true}, {1.0, 3.0, true},
      {std::nan(""), std::nullopt, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kinds::cond_exchange_rate(w, s, house, AreaBounds{"iron", c.above, c.below}, {})
                  .has_value(),
              c.holds)
        << c.above.value_or(-1) << " " << c.below.value_or(-1);
  // Without copper in the pool the rate is 1.
  open_pool(one, 0, 200);
  EXPECT_TRUE(kinds::cond_exchange_rate(w, s, house, AreaBounds{"iron", 0.5, 1.5}, {}));
}

TEST_F(MoneyKinds, PurseTestsTheHousesCoinThereAndBindsTheArea) {
  open_pool(one, 100, 100);
  open_pool(two, 100, 100);
  const Bindings before{std::nullopt, Mkt{2}};
  // No purse counts as 0: not above 0, but below 1.
  EXPECT_FALSE(kinds::cond_purse(w, s, house, AreaBounds{"iron", 0.0, std::nullopt}, before, houses));
  const auto held = kinds::cond_purse(w, s, house, AreaBounds{"iron", std::nullopt, 1.0}, before, houses);
  EXPECT_EQ(held, (Bindings{one, Mkt{2}}));
  purse(two, 50);
  EXPECT_EQ(kinds::cond_purse(w, s, house, AreaBounds{"tin", 49.0, std::nullopt}, {}, houses),
            (Bindings{two, std::nullopt}));
  EXPECT_FALSE(kinds::cond_purse(w, s, house, AreaBounds{"tin", 50.0, std::nullopt}, {}, houses));
  EXPECT_FALSE(kinds::cond_purse(w, s, house, AreaBounds{"iron", 49.0, std::nullopt}, {}, houses));
}

TEST_F(MoneyKinds, MoneyAreaHoldsWhereTheHouseStandsAndBindsThatProvinceUnlessOneIsBound) {
  open_pool(one, 100, 100);
  EXPECT_FALSE(kinds::cond_money_area(w, s, house, AreaBounds{}, {}, houses));
  houses.at.insert({house, Mkt{0}});  // a copper town does not count
  EXPECT_FALSE(kinds::cond_money_area(w, s, house, AreaBounds{}, {}, houses));
  EXPECT_FALSE(kinds::can_exchange(w, s, house, one, houses));
  houses.at.insert({house, Mkt{1}});
  EXPECT_TRUE(kinds::can_exchange(w, s, house, one, houses));
  // The bounds are not read.
  EXPECT_EQ(kinds::cond_money_area(w, s, house, AreaBounds{"iron", 1e9, -1.0}, {}, houses),
            (Bindings{one, Mkt{1}}));
  EXPECT_EQ(kinds::cond_money_area(w, s, house, AreaBounds{}, Bindings{two, Mkt{2}}, houses),
            (Bindings{one, Mkt{2}}));
  EXPECT_FALSE(kinds::cond_money_area(w, s, HouseIx{1}, AreaBounds{}, {}, houses));
}

TEST_F(MoneyKinds, NoteConditionsNeedPaperNotesInTheArea) {
  open_pool(one, 100, 100);  // a pool without notes
  EXPECT_FALSE(kinds::cond_note_value(w, s, house, AreaBounds{}, {}));
  EXPECT_FALSE(kinds::cond_redeeming(w, s, house, kinds::Redeeming{std::nullopt, false}, {}));
  auto& a = open_iron_paper(20);
  a.note_value = 0.8;
  EXPECT_EQ(kinds::cond_note_value(w, s, house, AreaBounds{std::nullopt, std::nullopt, 0.9}, {}),
            (Bindings{one, std::nullopt}));
  EXPECT_FALSE(kinds::cond_note_value(w, s, house, AreaBounds{std::nullopt, 0.8, std::nullopt}, {}));
  for (bool redeem : {false, true}) {
    a.redeem = redeem;
    EXPECT_EQ(kinds::cond_redeeming(w, s, house, kinds::Redeeming{"iron", redeem}, {}).has_value(), true);
    EXPECT_EQ(kinds::cond_redeeming(w, s, house, kinds::Redeeming{"iron", !redeem}, {}).has_value(), false);
  }
}

// ---- the exchange effect, its value and its freeze ----

TEST_F(MoneyKinds, ExchangeLegTakesItsShareOfTheBalanceFloored) {
  open_pool(one, 1000, 2000);
  purse(one, 101);
  give(hh, 300);
  struct Case {
    ExchangeArg arg;
    std::optional<kinds::Leg> leg;
  };
  houses.shares["10%cash"] = 30;
  const Case cases[] = {
      {{"copper", 0.5, std::nullopt}, kinds::Leg{one, copper, 50}},
      {{"copper", std::nullopt, std::nullopt}, kinds::Leg{one, copper, 101}},
      {{"copper", 7.0, std::nullopt}, kinds::Leg{one, copper, 101}},  // a share caps at 1
      {{"copper", -1.0, std::nullopt}, std::nullopt},
      {{"copper", std::nan(""), std::nullopt}, std::nullopt},
      {{"iron", 0.1, std::nullopt}, kinds::Leg{copper, one, 30}},
      // An amount wins over the share, and is capped at the balance.
      {{"iron", 0.1, kinds::Amount{45.9}}, kinds::Leg{copper, one, 45}},
      {{"iron", std::nullopt, kinds::Amount{1e9}}, kinds::Leg{copper, one, 300}},
      {{"iron", std::nullopt, kinds::Amount{std::string("10%cash")}}, kinds::Leg{copper, one, 30}},
      {{"iron", std::nullopt, kinds::Amount{std::string("9%cargo")}}, std::nullopt},
      {{"tin", std::nullopt, std::nullopt}, std::nullopt},  // no pool there
      {{"lead", std::nullopt, std::nullopt}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kinds::exchange_leg(w, s, house, c.arg, {}, houses), c.leg)
        << c.arg.to << " " << c.arg.share.value_or(-9);
  }
  // Toward copper from an area whose pool is missing: no leg.
  EXPECT_FALSE(kinds::exchange_leg(w, s, house, {"copper", std::nullopt, std::nullopt},
                                   Bindings{two, std::nullopt}, houses));
}

TEST_F(MoneyKinds, ExchangeTowardCopperChangesTheBoundAreasPurseElseAreaOnes) {
  open_pool(one, 1000, 1000);
  open_pool(two, 1000, 1000);
  const Holder p1 = purse(one, 100), p2 = purse(two, 100);
  const ExchangeArg arg{"copper", std::nullopt, std::nullopt};
  ASSERT_TRUE(kinds::apply_exchange(w, s, act, house, arg, Bindings{two, std::nullopt}, houses));
  EXPECT_EQ(coin(p1), 100);
  EXPECT_EQ(coin(p2), 0);
  // 1000 − 1000 × 1000 ÷ 1100 = 90.9, less the fee of 2%: 89.
  EXPECT_EQ(coin(hh), 89);
  EXPECT_EQ(coin_reserve(two), 1100);
  EXPECT_EQ(copper_reserve(two), 911);
  ASSERT_TRUE(kinds::apply_exchange(w, s, act, house, arg, {}, houses));
  EXPECT_EQ(coin(p1), 0);
  EXPECT_EQ(coin(hh), 178);
  EXPECT_TRUE(sim::ledger::check(s));
}

TEST_F(MoneyKinds, ExchangeOpensThePurseItPaysIntoAndNeedsAHouseAndItsHolder) {
  open_pool(one, 1000, 1000);
  give(hh, 100);
  const ExchangeArg arg{"iron", 0.5, std::nullopt};
  ASSERT_TRUE(kinds::apply_exchange(w, s, act, std::nullopt, arg, {}, houses));
  EXPECT_EQ(coin(hh), 100);
  ASSERT_TRUE(kinds::apply_exchange(w, s, act, house, arg, {}, houses));
  EXPECT_EQ(coin(hh), 50);
  EXPECT_EQ(purse_coin(one), 46);  // 1000 − 1000000 ÷ 1050 = 47.6, less 2%
  // A house whose holder cannot be found has no balance: no leg, done.
  houses.holders.erase(house);
  auto failed = kinds::apply_exchange(w, s, act, house, toward("copper"), {}, houses);
  EXPECT_TRUE(failed);
  // A holder that keeps no purses fails with the purse's message.
  houses.holders[house] = market(0);
  give(market(0), 10);
  failed = kinds::apply_exchange(w, s, act, house, arg, {}, houses);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "the house's purse");
  EXPECT_EQ(coin(market(0)), 10);
}

TEST_F(MoneyKinds, ExchangeIsWorthItsYieldInCopperLessWhatItSpends) {
  open_pool(one, 1000, 2000);  // an iron coin is worth half a copper
  give(hh, 100);
  // 2000 − 2000000 ÷ 1100 = 181.8, less 2%: 178 iron coin, worth 89 copper, for 100.
  EXPECT_DOUBLE_EQ(kinds::value_exchange(w, s, act, house, toward("iron"), {}, houses), 178 * 0.5 - 100);
  purse(one, 200);
  // 200 iron coin (worth 100) for 1000 − 1000 × 2000 ÷ 2200 = 90.9, less 2%: 89 copper.
  EXPECT_DOUBLE_EQ(kinds::value_exchange(w, s, act, house, toward("copper"), {}, houses), 89 - 100);
  EXPECT_EQ(kinds::value_exchange(w, s, act, house, toward("tin"), {}, houses), 0);
}

TEST_F(MoneyKinds, FreezingFixesAShareAmountAndKeepsTheRest) {
  houses.shares["5%cash"] = 42;
  const ExchangeArg share{"iron", 0.3, kinds::Amount{std::string("5%cash")}};
  EXPECT_EQ(kinds::freeze_exchange(w, s, house, share, {}, houses),
            (ExchangeArg{"iron", 0.3, kinds::Amount{42.0}}));
  const ExchangeArg number{"copper", std::nullopt, kinds::Amount{-3.5}};
  EXPECT_EQ(kinds::freeze_exchange(w, s, house, number, {}, houses), number);
  const ExchangeArg none_given{"copper", 0.5, std::nullopt};
  EXPECT_EQ(kinds::freeze_exchange(w, s, house, none_given, {}, houses), none_given);
}

// ---- the changers' fee ----

TEST_F(MoneyKinds, ChangersFeeSetsOrReplacesTheHousesSurchargeOnTheBoundArea) {
  open_pool(one, 1000, 2000);
  open_pool(two, 1000, 1000);
  s.day = 10;
  auto surcharges = [&](Area a) { return s.money.area(a)->surcharges; };
  const std::map<HouseIx, Surcharge> none_set;
  for (const kinds::ChangersFee& nothing :
       {kinds::ChangersFee{0.1, 0}, kinds::ChangersFee{0, 5}, kinds::ChangersFee{-0.1, 5}}) {
    ASSERT_TRUE(kinds::apply_changers_fee(w, s, act, house, nothing, {}));
    EXPECT_EQ(surcharges(one), none_set);
  }
  ASSERT_TRUE(kinds::apply_changers_fee(w, s, act, std::nullopt, {0.1, 5}, {}));
  EXPECT_EQ(surcharges(one), none_set);
  ASSERT_TRUE(kinds::apply_changers_fee(w, s, act, house, {0.1, 5}, {}));
  EXPECT_EQ(surcharges(one), (std::map<HouseIx, Surcharge>{{house, {15, 0.1}}}));
  ASSERT_TRUE(kinds::apply_changers_fee(w, s, act, house, {0.3, 2}, {}));
  EXPECT_EQ(surcharges(one), (std::map<HouseIx, Surcharge>{{house, {12, 0.3}}}));
  ASSERT_TRUE(kinds::apply_changers_fee(w, s, act, house, {0.2, 1}, Bindings{two, std::nullopt}));
  EXPECT_EQ(surcharges(two), (std::map<HouseIx, Surcharge>{{house, {11, 0.2}}}));
  // A bound area without a pool takes no fee, and copper has none.
  s.money.areas[2].reset();
  ASSERT_TRUE(kinds::apply_changers_fee(w, s, act, house, {0.2, 1}, Bindings{two, std::nullopt}));
  ASSERT_TRUE(kinds::apply_changers_fee(w, s, act, house, {0.2, 1}, Bindings{copper, std::nullopt}));
  EXPECT_EQ(surcharges(one), (std::map<HouseIx, Surcharge>{{house, {12, 0.3}}}));

  // Its worth: the extra share of the purse there, in copper.
  purse(one, 300);
  EXPECT_DOUBLE_EQ(kinds::value_changers_fee(w, s, act, house, {0.1, 5}, {}, houses),
                   -0.1 * 300 * 0.5);
  EXPECT_EQ(kinds::value_changers_fee(w, s, act, house, {0.0, 5}, {}, houses), 0);
  EXPECT_EQ(kinds::value_changers_fee(w, s, act, house, {0.1, 5}, Bindings{two, std::nullopt},
                                      houses),
            0);
}

// ---- the mint and paper money ----

TEST_F(MoneyKinds, AreaMintSetsTheYearsMintFromTheAreasCoinAndParity) {
  open_pool(one, 100, 100);
  open_pool(two, 100, 100);
  s.money.areas[1]->scale = 0.01;
  s.money.areas[2]->scale = 0.01;
  cfg.areas[1].parity = sim::money_areas::Figure{2};
  auto mint = [&](std::optional<std::string> area, double share) {
    EXPECT_TRUE(kinds::apply_area_mint(w, s, act, std::nullopt, {area, share}, {}));
  };
  // 0.01 × 1 × 1000 ÷ 2 = 5 a year at share 1; 0.3 of it is 1.5, rounded away from zero.
  mint(std::nullopt, 0.3);
  EXPECT_EQ(s.money.area(one)->mint_a_year, 2);
  mint("iron", -0.5);
  EXPECT_EQ(s.money.area(one)->mint_a_year, 2);
  mint("iron", 0);
  EXPECT_EQ(s.money.area(one)->mint_a_year, 0);
  // Tin has no "money" record: its mint stops.
  s.money.areas[2]->mint_a_year = 9;
  mint("tin", 1);
  EXPECT_EQ(s.money.area(two)->mint_a_year, 0);
}

// ---- the order ----

struct ExchangeOrderTest : MoneyKinds {
  ExchangeOrderTest() {
    open_pool(one, 1000, 2000);
    houses.at.insert({house, Mkt{1}});
  }
  sim::Result<sim::orders::Outcome> order(ExchangeOrder o, bool automated = false) {
    return kinds::exchange_order(w, s, act, house, o, automated, houses);
  }
  std::string refused(ExchangeOrder o, bool automated = false) {
    auto r = order(o, automated);
    if (!r) return "failed: " + r.error().message;
    if (auto* x = std::get_if<sim::orders::Refused>(&*r)) return x->reason;
    return "done: " + std::get<sim::orders::Done>(*r).detail.value_or("");
  }
};

TEST_F(ExchangeOrderTest, RefusalsComeInTheirOrderAndChangeNothing) {
  give(hh, 500);
  const auto coins = s.holders.coin;
  const auto purses = s.money.purses;
  const auto pools = s.money.areas;
  struct Case {
    ExchangeOrder o;
    std::string reason;
  };
  const Case cases[] = {
      {{3, 0, 3}, "no such money area"},
      {{0, 10, 3}, "no such money area"},
      {{1, 0, 1}, "the same money"},
      {{1, 10, 2}, "the exchange changes copper for another money"},
      {{0, 0, 1}, "amount must be positive"},
      {{0, -5, 1}, "amount must be positive"},
      {{0, std::nan(""), 1}, "amount must be positive"},
      {{0, 10, 2}, "no exchange for that money"},
      {{2, 0, 0}, "amount must be positive"},
      {{1, 10, 0}, "nothing to change"},  // no iron purse yet
  };
  for (const Case& c : cases) EXPECT_EQ(refused(c.o), c.reason) << c.o.from << "→" << c.o.to;
  houses.at.clear();
  EXPECT_EQ(refused({0, 10, 1}), "the house must be present in a town of the Iron Circuit");
  w.extra_areas = 0;  // a world of copper alone knows no other money
  EXPECT_EQ(refused({0, 10, 1}), "no such money area");
  EXPECT_EQ(s.holders.coin, coins);
  EXPECT_EQ(s.money.purses, purses);
  EXPECT_EQ(s.money.areas, pools);
}

TEST_F(ExchangeOrderTest, ChangesCopperForAreaCoinAndBack) {
  give(hh, 500);
  // 2000 − 2000000 ÷ 1100 = 181.8, less 2%.
  EXPECT_EQ(refused({0, 100, 1}), "done: changed 100 for 178 (account strings)");
  EXPECT_EQ(coin(hh), 400);
  EXPECT_EQ(purse_coin(one), 178);
  EXPECT_EQ(copper_reserve(one), 1100);
  // More than the purse holds changes the whole purse: 1100 − 1100 × 1822 ÷ 2000 = 97.9.
  EXPECT_EQ(refused({1, 1000, 0}), "done: changed 178 for 95 (account strings)");
  EXPECT_EQ(purse_coin(one), 0);
  EXPECT_EQ(coin(hh), 495);
  EXPECT_TRUE(sim::ledger::check(s));
  // An empty purse: an automated order is done with nothing to change.
  EXPECT_EQ(refused({1, 10, 0}, true), "done: nothing left to change");
  EXPECT_EQ(refused({1, 10, 0}), "nothing to change");
}

TEST_F(ExchangeOrderTest, ACappedTradeTellsWhatStaysInThePurse) {
  open_pool(one, 100, 100);
  give(hh, 1000);
  // The pool lets out at most half its iron: 49 after the fee, for 100 copper.
  EXPECT_EQ(refused({0, 1000, 1}),
            "done: changed 100 for 49 (account strings); the changer let out no more, 900 "
            "kept in the purse");
  EXPECT_EQ(coin(hh), 900);
  EXPECT_EQ(purse_coin(one), 49);
}

TEST_F(ExchangeOrderTest, ARefusalForNoYieldLeavesTheCoinWithTheHouse) {
  open_pool(one, 1000, 1000);
  give(hh, 5);
  const auto purses = s.money.purses;
  // 1 copper yields 0.999 iron, 0.98 after the fee: nothing to pay out.
  EXPECT_EQ(refused({0, 1, 1}), "the exchange has no coin to pay");
  EXPECT_EQ(coin(hh), 5);
  EXPECT_EQ(copper_reserve(one), 1000);
  EXPECT_EQ(coin(s.money.exchange_holder), 1000);
  EXPECT_EQ(s.money.purses, purses);
  // 0.4 rounds to nothing and yields nothing either.
  EXPECT_EQ(refused({0, 0.4, 1}), "the exchange has no coin to pay");
  EXPECT_EQ(coin(hh), 5);
  // 2 copper yield 1.996, 1.956 after the fee: one coin.
  EXPECT_EQ(refused({0, 2, 1}), "done: changed 2 for 1 (account strings)");
  EXPECT_EQ(coin(hh), 3);
  EXPECT_EQ(copper_reserve(one), 1002);
  EXPECT_TRUE(sim::ledger::check(s));
}

TEST_F(ExchangeOrderTest, AHouseWithoutAPurseToUseFailsTheAct) {
  give(hh, 500);
  houses.holders.clear();
  EXPECT_EQ(refused({0, 10, 1}), "failed: the house's purse");
  houses.holders[house] = market(1);  // a holder that keeps no purses
  give(market(1), 10);
  EXPECT_EQ(refused({1, 10, 0}), "failed: the house's purse");
  EXPECT_EQ(coin(market(1)), 10);
}

}  // namespace t_money_kinds_kinds
