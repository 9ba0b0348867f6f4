// The coin plan read from the era: where the opening coin sits in each area, and the
// messages for a stock block the plan refuses.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../least_world.hpp"
#include "coin/plan.hpp"

namespace t_coin_plan {

using sim::coin::Plan;
using sim::world::World;

// Markets 0 and 1 in copper, market 2 in area 1; 400 people in copper and 100 in area 1;
// 500 people in all at five to a household.
World world_with(std::string_view era) {
  World w = sim::testing::least_world();
  w.people = {300, 100, 100};
  w.people_total = 500;
  w.start_year = 1000;
  w.settings.population.per_household = 5;
  w.class_ids = {"a", "b", "c"};
  w.era = boost::json::parse(era).as_object();
  return w;
}

TEST(CoinPlan, WithoutAStockBlockNoAreaIsPlanned) {
  for (const char* era : {R"({})", R"({"stock": null})"}) {
    auto plan = Plan::from_world(world_with(era));
    ASSERT_TRUE(plan) << plan.error().message;
    EXPECT_FALSE(plan->melting) << era;
    EXPECT_FALSE(plan->stock) << era;
    ASSERT_EQ(plan->areas.size(), 2u) << era;
    for (const auto& a : plan->areas) EXPECT_FALSE(a.planned) << era;
  }
}

TEST(CoinPlan, LaysTheOpeningCoinOutOverTheStateAndTheAreas) {
  // Registers of the start year give 50 households, so private coin counts double.
  auto plan = Plan::from_world(world_with(R"({
    "population": {"registers": [{"year": 999, "households": 10}, {"year": 1000, "households": 50}]},
    "policies": {"changping": {"start": {"coin": 10}}, "shiyi": {"capitalCoin": 3}},
    "court": {"inner": {"coin": 4}},
    "areas": [{}, {"parity": {"value": 2}, "money": {"coin": 6, "paper": 4}}],
    "stock": {"copper": {"coin": 100}, "private": {"days": {"a": 10, "c": 2.5}},
              "lossAYear": 0.02, "melting": [1000, 1200],
              "northwest": {"circuits": ["north"], "ironFace": 3, "stateFace": 1, "toCopper": 2},
              "mianyi": {"coin": 5}}
  })"));
  ASSERT_TRUE(plan) << plan.error().message;
  ASSERT_TRUE(plan->melting);
  EXPECT_EQ(plan->melting->coins_per_jin, 1000);
  EXPECT_EQ(plan->melting->switch_price, 1200);
  ASSERT_EQ(plan->areas.size(), 2u);
  const auto& copper = plan->areas[0];
  EXPECT_TRUE(copper.planned);
  // Held by the state: granaries 8, bureau 3, inner 4, reserve 4 (strings); the rest of 100
  // is private and doubled; the northwest adds 2 state and (3 - 1) × 2 × 2 private.
  EXPECT_DOUBLE_EQ(copper.total, ((100 - 19) * 2.0 + 19 + 2 + 8) * 1000);
  EXPECT_DOUBLE_EQ(copper.granaries, 8000);
  EXPECT_DOUBLE_EQ(copper.shiyi, 3000);
  EXPECT_DOUBLE_EQ(copper.inner, 4000);
  EXPECT_DOUBLE_EQ(copper.mianyi, 4000);
  EXPECT_DOUBLE_EQ(copper.northwest_state, 2000);
  EXPECT_DOUBLE_EQ(copper.northwest_private, 8000);
  const auto& iron = plan->areas[1];
  EXPECT_TRUE(iron.planned);
  EXPECT_DOUBLE_EQ(iron.total, ((6 + 4 - 2) * 2.0 + 2) * 1000 / 2);
  EXPECT_DOUBLE_EQ(iron.granaries, 1000);
  EXPECT_EQ(iron.shiyi + iron.inner + iron.mianyi + iron.northwest_state + iron.northwest_private,
            0);
  ASSERT_TRUE(plan->stock);
  EXPECT_EQ(plan->stock->northwest_circuits, std::vector<std::string>{"north"});
  EXPECT_EQ(plan->stock->private_days,
            (std::vector<std::optional<double>>{10.0, std::nullopt, 2.5}));
  EXPECT_EQ(plan->stock->loss_a_year, 0.02);
}

// The register scale shows in the northwest's private coin: (3 - 1) × 1 × scale strings.
TEST(CoinPlan, TheRegisterOfTheStartYearScalesPrivateCoin) {
  struct Case {
    const char* registers;
    double scale;
  };
  const Case cases[] = {
      {R"([{"year": 999, "households": 25}, {"year": 1000, "households": 50}])", 2},
      {R"([{"year": 999, "households": 25}, {"year": 1001, "households": 50}])", 4},
      {R"([{"year": 999, "households": 25}, {"year": 1000.0, "households": 50}])", 4},
      {R"([[1000, 50], {"year": 1000, "households": 20}])", 5},
      {R"([[1000, 50]])", 1},
      {R"([])", 1},
      {R"([{"year": 1000, "households": "many"}])", 1},
      {R"({"year": 1000, "households": 50})", 1},
  };
  for (const Case& c : cases) {
    std::string era = std::string(R"({"population": {"registers": )") + c.registers +
                      R"(}, "stock": {"copper": {"coin": 0}, "private": {"days": {}},
        "lossAYear": 0, "northwest": [["north"], 3, 1, 1]}})";
    auto plan = Plan::from_world(world_with(era));
    ASSERT_TRUE(plan) << plan.error().message;
    EXPECT_DOUBLE_EQ(plan->areas[0].northwest_private, 2 * c.scale * 1000) << c.registers;
  }
}

TEST(CoinPlan, OtherAreasTakeWhatTheirEntryGives) {
  struct Case {
    const char* areas;
    bool planned;
    double total;
  };
  // No registers: scale 1. Area 1 has a fifth of the people, so its granaries hold 2.
  const Case cases[] = {
      {R"([{}, {"money": {"coin": 6, "paper": 4}}])", true, 10000},
      {R"([{}, {"money": 3}])", true, 0},
      {R"([{}, {"money": {"coin": "six", "paper": 4}}])", true, 4000},
      {R"([{}, {"parity": {"value": 4}, "money": {"coin": 6}}])", true, 1500},
      {R"([{}, {}])", false, 0},
      {R"([{}])", false, 0},
      {R"({"money": {"coin": 1}})", false, 0},
  };
  for (const Case& c : cases) {
    std::string era = std::string(R"({"areas": )") + c.areas +
                      R"(, "policies": {"changping": {"start": {"coin": 10}}},
        "stock": {"copper": {"coin": 0}, "private": {"days": {}}, "lossAYear": 0}})";
    auto plan = Plan::from_world(world_with(era));
    ASSERT_TRUE(plan) << plan.error().message;
    EXPECT_EQ(plan->areas[1].planned, c.planned) << c.areas;
    if (c.planned) {
      EXPECT_DOUBLE_EQ(plan->areas[1].total, c.total) << c.areas;
    }
  }
}

TEST(CoinPlan, WithoutRealmPeopleTheStateHoldsNoShareOfGranariesOrReserve) {
  World w = world_with(R"({"policies": {"changping": {"start": {"coin": 10}}},
      "stock": {"copper": {"coin": 50}, "private": {"days": {}}, "lossAYear": 0,
                "mianyi": {"coin": 5}}})");
  w.people = {0, 0, 0};
  auto plan = Plan::from_world(w);
  ASSERT_TRUE(plan) << plan.error().message;
  EXPECT_EQ(plan->areas[0].granaries, 0);
  EXPECT_EQ(plan->areas[0].mianyi, 0);
  EXPECT_DOUBLE_EQ(plan->areas[0].total, 50000);
}

TEST(CoinPlan, RefusesAStockBlockItCannotUse) {
  struct Case {
    const char* stock;
    std::string message;  // empty: accepted
  };
  const Case cases[] = {
      {R"({"private": {"days": {}}, "lossAYear": 0})",
       "the era's stock: missing field `copper`"},
      {R"({"copper": {"coin": 1}, "lossAYear": 0})", "the era's stock: missing field `private`"},
      {R"({"copper": {"coin": 1}, "private": {"days": {}}})",
       "the era's stock: missing field `lossAYear`"},
      {R"({"copper": {}, "private": {"days": {}}, "lossAYear": 0})",
       "the era's stock: missing field `coin`"},
      {R"({"copper": [1], "private": [{}], "lossAYear": 0, "melting": null, "northwest": null,
           "mianyi": null})",
       ""},
  };
  for (const Case& c : cases) {
    auto plan = Plan::from_world(world_with(std::string(R"({"stock": )") + c.stock + "}"));
    if (c.message.empty()) {
      EXPECT_TRUE(plan) << c.stock << ": " << plan.error().message;
    } else {
      ASSERT_FALSE(plan) << c.stock;
      EXPECT_EQ(plan.error().message, c.message);
    }
  }
}

TEST(CoinPlan, MeltingNeedsACoinWeightAndASwitchPriceAtOrAboveFace) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double coins_per_jin, switch_price;
    bool accepted;
  };
  const Case cases[] = {
      {0, 10, false},   {-1, 10, false},  {inf, inf, false}, {nan, 10, false},
      {10, 9.5, false}, {10, inf, false}, {10, nan, false},  {10, 10, true},
      {10, 12, true},
  };
  for (const Case& c : cases) {
    World w = world_with(R"({"stock": {"copper": [1], "private": [{}], "lossAYear": 0}})");
    w.era["stock"].as_object()["melting"] = boost::json::array{c.coins_per_jin, c.switch_price};
    auto plan = Plan::from_world(w);
    EXPECT_EQ(bool(plan), c.accepted) << c.coins_per_jin << " " << c.switch_price;
    if (!plan) {
      EXPECT_EQ(plan.error().message,
                "money.json stock.melting: expected positive coin weight and a switch price at "
                "or above face");
    }
  }
}

TEST(CoinPlan, AWrongTypeInTheStockBlockIsTheReadersMessage) {
  auto plan = Plan::from_world(
      world_with(R"({"stock": {"copper": {"coin": "lots"}, "private": {"days": {}}, "lossAYear": 0}})"));
  ASSERT_FALSE(plan);
  EXPECT_TRUE(plan.error().message.starts_with("the era's stock: ")) << plan.error().message;
}

// All the coin a new game lays out, the markets' cash for their turnover and the plan's
// amounts, is held to 2^53 wen in magnitude; the message names the figure that tips it.
TEST(CoinPlan, RefusesMoreOpeningCoinThanCanBeHeld) {
  struct Case {
    const char* what;
    const char* era;                    // the era's top level besides the stock block
    const char* copper;                 // stock.copper.coin, in strings
    std::vector<double> output_value;  // the markets' daily turnover, in wen
    std::string figure;                 // empty: accepted
  };
  // 2^52 wen is 4503599627370.496 strings; a market's cash is 30 days of its turnover.
  const Case cases[] = {
      {"the sample's figures", R"({"court": {"inner": {"coin": 5000000}}})", "20000000",
       {1e6, 2e6, 0}, ""},
      {"a court coin of 1e300 strings", R"({"court": {"inner": {"coin": 1e300}}})", "0", {}, "court.inner.coin"},
      {"copper of 1e300 strings", "{}", "1e300", {}, "stock.copper.coin"},
      {"copper of -1e300 strings", "{}", "-1e300", {}, "stock.copper.coin"},
      {"2^53 wen in all", R"({"court": {"inner": {"coin": 4503599627370.496}}})", "4503599627370.496",
       {}, ""},
      {"a string more than 2^53 wen", R"({"court": {"inner": {"coin": 4503599627370.496}}})",
       "4503599627371.496", {}, "stock.copper.coin"},
      {"a bureau and granaries of 1e300",
       R"({"policies": {"shiyi": {"capitalCoin": 1e300}, "changping": {"start": {"coin": 1e300}}}})",
       "1", {}, "policies.shiyi.capitalCoin"},
      {"a register that scales private coin beyond it",
       R"({"population": {"registers": [{"year": 1000, "households": 1e-300}]}})", "1", {},
       "stock.copper.coin"},
      {"another area's money of 1e300",
       R"({"areas": [{}, {"money": {"coin": 1e300, "paper": 1}}]})", "1", {}, "areas: the money of iron"},
      {"a turnover of 1e300 wen a day", "{}", "1", {0, 1e300, 0}, "provinces: the output of b"},
      {"turnovers that only together go beyond it", "{}", "0",
       {150119987579017.0, 150119987579017.0, 0}, "provinces: the output of b"},
      {"a turnover that is not a number opens with no cash", "{}", "1",
       {std::numeric_limits<double>::quiet_NaN(), 1, 0}, ""},
  };
  for (const Case& c : cases) {
    World w = world_with(c.era);
    w.era["stock"] = boost::json::parse(std::string(R"({"copper": {"coin": )") + c.copper +
                                        R"(}, "private": {"days": {}}, "lossAYear": 0})");
    w.market_ids = {"a", "b", "c"};
    w.area_ids = {"copper", "iron"};
    w.output_value = c.output_value;
    auto plan = Plan::from_world(w);
    if (c.figure.empty()) {
      EXPECT_TRUE(plan) << c.what << ": " << plan.error().message;
    } else {
      ASSERT_FALSE(plan) << c.what;
      EXPECT_EQ(plan.error().message,
                "the era's " + c.figure + ": more coin than can be held (above 9007199254740992 wen in all)")
          << c.what;
    }
  }
}

}  // namespace t_coin_plan
