// The mint's month on the court's record: the yearly budget the court opens with, and the
// figures each month reads and keeps.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "court.hpp"
#include "derived.hpp"
#include "mint/copper.hpp"
#include "mint/month.hpp"
#include "policies/world_rec.hpp"
#include "state.hpp"
#include "../world/test_era.hpp"

namespace t_mint_court {

// A copper mint at "a" (quota 3) and an iron mint at "b" (quota 1, two wen of copper per
// wen): yearly targets 12000 and 8000 wen.
struct Court : ::testing::Test {
  sim::world::World world;
  sim::state::State state;
  sim::derived::Derived derived;

  Court() { open(R"([{"at": "a", "quota": 3}, {"at": "b", "quota": 1, "metal": "iron", "toCopper": 2}])"); }

  void open(const char* mints, const char* policies = nullptr) {
    auto t = sim::testing::TestEra::small();
    t.era["categories"].as_array().emplace_back(
        boost::json::parse(R"({"id": "metal", "customary": ["copper", "iron"], "tier": 3})"));
    t.goods().emplace_back(boost::json::parse(
        R"({"id": "copper", "basePrice": 100, "weightJin": 1, "category": "metal", "normOut": 0.01, "producer": "farmers"})"));
    t.goods().emplace_back(boost::json::parse(
        R"({"id": "iron", "basePrice": 20, "weightJin": 1, "category": "metal", "normOut": 0.01, "producer": "landlords"})"));
    t.province(0)["products"].as_array().emplace_back(boost::json::parse(R"({"good": "copper"})"));
    t.province(1)["products"].as_array().emplace_back(boost::json::parse(R"({"good": "iron"})"));
    boost::json::object& c = t.era["court"].as_object();
    c["mint"] = boost::json::parse(
        R"({"perYear": 12, "copper": {"jinPerString": 2, "string": 1000, "price": 100}})");
    c["mints"] = boost::json::parse(mints);
    if (policies) t.era["policies"] = boost::json::parse(policies);
    c["casting"] = boost::json::parse(
        R"({"metal": 0.5, "cost": 0.8, "materials": {"copper": 0.2, "iron": 0.25}})");
    world = t.world();
    state.holders = sim::holders::Holders::fixed(world.holder_layout, world.area_of_market);
    state.area_totals.resize(world.area_count());
  }
  std::int64_t treasury() const { return state.holders.coin[world.holder_layout.treasury]; }
};

TEST_F(Court, TheCourtOpensWithTheMintsYearlyCasting) {
  ASSERT_EQ(state.holders.coin[0] + state.holders.coin[1], 0);
  ASSERT_TRUE(sim::court::open(world, state));
  EXPECT_EQ(state.court.mint_budget, 20000);
  // It opens on a coin stock laid out provisionally: the markets hold their cash days.
  EXPECT_GT(state.holders.coin[0], 0);
  EXPECT_GT(state.holders.coin[1], 0);
}

TEST_F(Court, EachMonthCastsAMonthOfTheBudgetAndKeepsItsFigures) {
  ASSERT_TRUE(sim::court::open(world, state));
  // Copper for half of what the copper mint needs: 12000 / 12 wen × 2 jin a string of
  // 1000 is 2 jin.
  state.court.copper_stock = 1'000'000;
  ASSERT_TRUE(sim::mint::month(world, state, derived));
  EXPECT_EQ(state.court.copper_stock, 0);
  // Half of the copper mint's 1000 wen and all of the iron mint's 666.67, created at once.
  EXPECT_EQ(state.court.minted, 500 + 667);
  EXPECT_NEAR(state.court.last_copper, 500, 0.5);
  EXPECT_EQ(state.area_totals[0].minted, state.court.minted);

  // Without copper the copper mint casts nothing; the totals run on.
  ASSERT_TRUE(sim::mint::month(world, state, derived));
  EXPECT_EQ(state.court.last_copper, 0);
  EXPECT_EQ(state.court.minted, 500 + 667 + 667);
  EXPECT_EQ(state.court.minted_all, state.court.minted);
  EXPECT_EQ(state.area_totals[0].minted, state.court.minted);
}

TEST_F(Court, PlainMintNamesCastFromTheCastingTermsAlone) {
  open(R"(["a", "b"])");
  ASSERT_FALSE(world.mint);
  EXPECT_EQ(world.court.mints, (std::vector<sim::ids::Mkt>{sim::ids::Mkt{0}, sim::ids::Mkt{1}}));
  state.court.mint_budget = 12000;
  ASSERT_TRUE(sim::mint::month(world, state, derived));
  // A month of 1000 wen: its metal (0.5 a wen) to the copper makers of "b", the only
  // market making copper, and its wages (the copper material, 0.2, below the 0.3 of cost
  // over metal) in equal parts to the towns of the two mint markets.
  EXPECT_EQ(state.court.minted, 1000);
  EXPECT_EQ(state.court.minted_all, 1000);
  EXPECT_EQ(state.court.last_copper, 1000);
  auto holder = [&](std::size_t market, std::size_t cls) {
    const auto& l = world.holder_layout;
    return state.holders.coin[l.class_base + market * l.classes + cls];
  };
  const std::size_t a = world.market_index.at("a").v, b = world.market_index.at("b").v;
  EXPECT_EQ(holder(b, world.roles.producer), 500);
  EXPECT_EQ(holder(a, world.roles.producer), 0);
  EXPECT_EQ(holder(a, world.roles.town), 100);
  EXPECT_EQ(holder(b, world.roles.town), 100);
  EXPECT_EQ(treasury(), 300);
}

TEST_F(Court, PlainCastingWithoutTermsEndsTheMonth) {
  open(R"(["a"])");
  state.court.mint_budget = 12000;
  world.era["court"].as_object().erase("casting");
  auto r = sim::mint::month(world, state, derived);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the era's court has no casting");
  world.era["court"].as_object()["casting"] = boost::json::parse(R"({"cost": 1})");
  r = sim::mint::month(world, state, derived);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the era's court.casting: no metal");
  world.era["court"].as_object()["casting"] = boost::json::parse(R"({"cost": "x"})");
  r = sim::mint::month(world, state, derived);
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().message.starts_with("the era's court.casting: invalid type")) << r.error().message;
  EXPECT_EQ(state.court.minted, 0);
  EXPECT_EQ(treasury(), 0);
}

TEST_F(Court, TheCoinPlanIsBuiltWithTheWorld) {
  auto t = sim::testing::TestEra::small();
  t.era["stock"] = boost::json::parse(R"({"copper": {"coin": 20}, "lossAYear": 0.12,
      "private": {"days": {"farmers": 20, "townsfolk": 60, "landlords": 120, "officials": 90,
                           "soldiers": 10}}})");
  const sim::world::World w = t.world();
  ASSERT_TRUE(w.court.coin.stock);
  EXPECT_EQ(w.court.coin.stock->loss_a_year, 0.12);
  t.era["stock"] = boost::json::parse(R"({"copper": {"coin": "many"}})");
  EXPECT_TRUE(t.outcome().starts_with("the era's stock: ")) << t.outcome();
}

TEST_F(Court, AMintNamedOutsideTheProvincesStopsTheWorld) {
  auto t = sim::testing::TestEra::small();
  t.era["court"].as_object()["mints"] = boost::json::parse(R"(["a", "nowhere"])");
  EXPECT_EQ(t.outcome(), "court mints: no province nowhere");
  // A place abroad is a market but no province, for plain names and mint records alike.
  t.add_foreign("champa", boost::json::parse(R"({"id": "champa", "name": ["占", "champa"],
      "marker": {"lon": 100, "lat": 10}, "startCash": 5000})"));
  t.era["court"].as_object()["mints"] = boost::json::parse(R"(["a", "champa"])");
  EXPECT_EQ(t.outcome(), "court mints: no province champa");
  t.era["court"].as_object()["mint"] = boost::json::parse(R"({"perYear": 12})");
  t.era["court"].as_object()["mints"] = boost::json::parse(R"([{"at": "champa", "quota": 1}])");
  EXPECT_EQ(t.outcome(), "court mints: no province champa");
}

TEST_F(Court, CopperIsBoughtForTheMintAtHomeOnTheMintsTerms) {
  const sim::ids::Mkt a = world.market_index.at("a");
  const auto terms = sim::mint::copper_buy(world, a);
  ASSERT_TRUE(terms);
  EXPECT_EQ(*terms, (sim::mint::CopperBuy{world.good_index.at("copper"), 2, 1000, 100}));
  world.area_of_market[a.i()] = sim::ids::Area{1};
  EXPECT_FALSE(sim::mint::copper_buy(world, a)) << "only in the home money area";
  world.area_of_market[a.i()] = sim::ids::Area{0};
  world.mint->copper.reset();
  EXPECT_FALSE(sim::mint::copper_buy(world, a)) << "no copper terms";
  world.mint.reset();
  EXPECT_FALSE(sim::mint::copper_buy(world, a)) << "no mint plan";
}

TEST_F(Court, CopperTradeIsFreeByItsRecordElseByItsDates) {
  EXPECT_FALSE(sim::mint::copper_free(world, state)) << "an era without policies";
  // Day 0 is the first day of 1080; a period holds from its first day up to its last.
  open(R"(["a"])", R"({"list": [
      {"id": "coinExport", "name": ["钱", "coin export"], "periods": [["1080-01", "end"]]},
      {"id": "copperTrade", "name": {"zh": "铜", "en": "copper trade"},
       "periods": [["1080-02", "1080-03"], ["1081-01-11", "end"]]}]})");
  ASSERT_TRUE(world.policies);
  EXPECT_EQ(world.policies->periods[1],
            (std::vector<std::pair<std::int32_t, std::int32_t>>{{30, 60}, {370, 1'000'000}}));
  struct Case {
    std::int32_t day;
    bool free;
  };
  for (const Case c : {Case{29, false}, Case{30, true}, Case{59, true}, Case{60, false},
                       Case{369, false}, Case{370, true}}) {
    state.day = c.day;
    EXPECT_EQ(sim::mint::copper_free(world, state), c.free) << "day " << c.day;
  }
  // A game ended in free play that does not go on reads its dates on day 0.
  state.day = 45;
  state.ending.free_play = 1;
  EXPECT_FALSE(sim::mint::copper_free(world, state));
  state.ending.going_on = 1;
  EXPECT_TRUE(sim::mint::copper_free(world, state));
  // A recorded status holds whatever the dates say; another policy's does not count.
  state.policies.policy_states = {sim::policies::PolicyState{1, 0}};
  EXPECT_TRUE(sim::mint::copper_free(world, state));
  state.policies.policy_states.push_back(sim::policies::PolicyState{0, 40});
  EXPECT_FALSE(sim::mint::copper_free(world, state));
  state.policies.policy_states[1].reset();
  EXPECT_TRUE(sim::mint::copper_free(world, state)) << "an unset entry falls back to the dates";
}

TEST_F(Court, PoliciesRefusedWhenTheirDatesOrListDoNotRead) {
  struct Case {
    const char* policies;
    const char* outcome;
  };
  const Case cases[] = {
      {R"({"list": [{"id": "x", "name": ["x", "x"], "periods": [["1080-13", "end"]]}]})",
       "the era's policies: history: bad date 1080-13"},
      {R"({"list": [{"id": "x", "name": ["x", "x"], "periods": [["1080-01", "later"]]}]})",
       "the era's policies: history: bad date later"},
      {R"({"list": [{"id": "x", "name": ["x", "x"]}]})",
       "the era's policies: missing field `periods`"},
      {R"({"mianyi": {}})", "the era's policies: missing field `list`"},
  };
  for (const Case& c : cases) {
    auto t = sim::testing::TestEra::small();
    t.era["policies"] = boost::json::parse(c.policies);
    EXPECT_EQ(t.outcome(), c.outcome) << c.policies;
  }
  auto t = sim::testing::TestEra::small();
  t.era["policies"] = nullptr;
  EXPECT_EQ(t.outcome(), "(built)") << "a null part is no policies";
}

}  // namespace t_mint_court
