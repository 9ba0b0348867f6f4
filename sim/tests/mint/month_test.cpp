// The mint's month on a small world: coin created for the treasury, metal bought from
// its makers, casting wages paid to the towns of the mints' markets.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "ledger.hpp"
#include "mint/month.hpp"
#include "state.hpp"
#include "../world/test_era.hpp"

namespace sim::mint {
namespace t_mint_month {

MonthTerms terms(double budget, std::vector<Denomination> denominations = {},
                 bool stock_part = false, std::vector<ids::Mkt> mint_markets = {}) {
  MonthTerms t;
  t.budget = budget;
  t.denominations = std::move(denominations);
  t.stock_part = stock_part;
  t.mint_markets = std::move(mint_markets);
  return t;
}

ids::Mkt mkt(std::size_t m) { return ids::Mkt{static_cast<decltype(ids::Mkt::v)>(m)}; }

// Province "b" makes copper, "a" makes iron; the copper mint is at "a", the iron mint
// (half the copper quota, two wen of copper per wen) at "b". Yearly targets 12000 and
// 8000 wen: shares 0.6 and 0.4.
struct Fixture {
  world::World world;
  state::State state;
  std::optional<ledger::Accounts> accounts;
  CourtMint court;
  std::size_t a = 0, b = 0;
  ids::Good copper, iron;

  explicit Fixture(bool copper_terms, bool iron_good = true) {
    auto t = testing::TestEra::small();
    t.era["categories"].as_array().emplace_back(
        boost::json::parse(R"({"id": "metal", "customary": ["copper"], "tier": 3})"));
    t.goods().emplace_back(boost::json::parse(
        R"({"id": "copper", "basePrice": 100, "weightJin": 1, "category": "metal", "normOut": 0.01, "producer": "farmers"})"));
    t.province(0)["products"].as_array().emplace_back(boost::json::parse(R"({"good": "copper"})"));
    if (iron_good) {
      t.era["categories"].as_array().back().as_object()["customary"].as_array().emplace_back("iron");
      t.goods().emplace_back(boost::json::parse(
          R"({"id": "iron", "basePrice": 20, "weightJin": 1, "category": "metal", "normOut": 0.01, "producer": "landlords"})"));
      t.province(1)["products"].as_array().emplace_back(boost::json::parse(R"({"good": "iron"})"));
    }
    boost::json::object& c = t.era["court"].as_object();
    c["mint"] = boost::json::parse(copper_terms
        ? R"({"perYear": 12, "copper": {"jinPerString": 2, "string": 1000, "price": 100}})"
        : R"({"perYear": 12})");
    c["mints"] = boost::json::parse(
        R"([{"at": "a", "quota": 3}, {"at": "b", "quota": 1, "metal": "iron", "toCopper": 2}])");
    c["casting"] = boost::json::parse(
        R"({"metal": 0.5, "cost": 0.8, "materials": {"copper": 0.2, "iron": 0.25}})");
    c["inner"] = boost::json::parse(R"({"mintShare": 0.1, "jiaoPerYear": 6, "coin": 0})");
    world = t.world();
    state.holders = holders::Holders::fixed(world.holder_layout, world.area_of_market);
    state.area_totals.resize(world.area_count());
    a = world.mint->markets[0].v;
    b = world.mint->markets[1].v;
    copper = world.good_index.at("copper");
    if (iron_good) iron = world.good_index.at("iron");
  }

  std::int64_t coin(std::uint32_t row) const { return state.holders.coin[row]; }
  std::int64_t treasury() const { return coin(world.holder_layout.treasury); }
  std::int64_t inner() const { return coin(world.holder_layout.inner); }
  std::int64_t cls(std::size_t market, std::size_t c) const {
    const auto& l = world.holder_layout;
    return coin(static_cast<std::uint32_t>(l.class_base + market * l.classes + c));
  }
  std::int64_t town(std::size_t market) const { return cls(market, world.roles.town); }
  std::int64_t makers(ids::Good g, std::size_t market) const {
    return cls(market, world.goods[g.v].producer.v);
  }
  std::int64_t minted() const { return state.area_totals[0].minted; }

  Status cast(const MonthTerms& t) {
    return month_plan(world, state, accounts, *world.mint, court, t);
  }
};

TEST(MintMonth, BuysMetalAndPaysWagesByTheCastingCost) {
  Fixture f(false);
  ASSERT_TRUE(f.world.mint);
  ASSERT_EQ(f.world.mint->shares, (std::vector<double>{0.6, 0.4}));
  ASSERT_TRUE(f.cast(terms(1000)));
  // Casts 600 at a and 400 at b. Metal at 0.5 a wen: copper 300 from b's copper makers,
  // iron 200 from a's iron makers. Wages: a costs min(0.2, 0.8 - 0.5) a wen, b
  // min(0.25, 0.3).
  EXPECT_EQ(f.minted(), 1000);
  EXPECT_EQ(f.makers(f.copper, f.b), 300);
  EXPECT_EQ(f.makers(f.copper, f.a), 0);
  EXPECT_EQ(f.makers(f.iron, f.a), 200);
  EXPECT_EQ(f.town(f.a), 120);
  EXPECT_EQ(f.town(f.b), 100);
  EXPECT_EQ(f.treasury(), 1000 - 300 - 200 - 220);
  EXPECT_EQ(f.court.created, 1000);
  EXPECT_EQ(f.court.created_all, 1000);
  EXPECT_EQ(f.court.last_copper, 600);
  // The next month casts again and pays again.
  ASSERT_TRUE(f.cast(terms(1000)));
  EXPECT_EQ(f.minted(), 2000);
  EXPECT_EQ(f.town(f.a), 240);
  EXPECT_EQ(f.court.created, 2000);
}

TEST(MintMonth, DenominationsRaiseTheMetalAndCostEachCoin) {
  Fixture f(false);
  // Half the coin in pieces of face 10 costing 6 each; avg = 0.5 * 10 + 0.5 = 5.5.
  ASSERT_TRUE(f.cast(terms(1000, {{0.5, 6, 10}})));
  EXPECT_EQ(f.makers(f.copper, f.b), 1650);  // 0.5 * 600 * 5.5
  EXPECT_EQ(f.makers(f.iron, f.a), 1100);
  // a: 0.5 * min(6 - 5, 2) + 0.5 * min(0.2, 0.3) = 0.6 a coin; b: 0.5 + 0.125.
  EXPECT_EQ(f.town(f.a), 360);
  EXPECT_EQ(f.town(f.b), 250);
  EXPECT_EQ(f.treasury(), 1000 - 1650 - 1100 - 610);
}

TEST(MintMonth, ACoinsCostAddsTheDenominationsBeforeThePlainCoin) {
  Fixture f(false);
  // A denomination of vast face costs a's coin 1e16 wen; the small piece's 1 and the plain
  // coin's 0.05 each vanish when added to that, but not when first added to each other.
  ASSERT_TRUE(f.cast(terms(1, {{0.5, 12, 10}, {0.25, 1.5e17, 2e17}})));
  EXPECT_EQ(f.town(f.a), 6'000'000'000'000'000);  // 0.6 of a coin at 1e16
  EXPECT_EQ(f.town(f.b), 5'000'000'000'000'001);
}

TEST(MintMonth, CopperMintsCastAsFarAsTheCopperStockReaches) {
  // Need 0.6 * 1000 * 2 / 1000 = 1.2 jin of copper. Under the terms the copper costs
  // 2 * 100 / 1000 = 0.2 a wen, bought by the provinces, not at the month.
  struct Case {
    const char* name;
    std::int64_t stock;
    std::int64_t stock_after;
    std::int64_t created;
    std::int64_t town_a;
  };
  for (const Case& c : {Case{"empty", 0, 0, 400, 0},
                        Case{"half", 600'000, 0, 700, 60},
                        Case{"ample", 5'000'000, 3'800'000, 1000, 120},
                        Case{"negative", -50, -50, 400, 0}}) {
    SCOPED_TRACE(c.name);
    Fixture f(true);
    f.court.copper_stock = c.stock;
    ASSERT_TRUE(f.cast(terms(1000)));
    EXPECT_EQ(f.court.copper_stock, c.stock_after);
    EXPECT_EQ(f.minted(), c.created);
    EXPECT_EQ(f.makers(f.copper, f.b), 0);
    EXPECT_EQ(f.makers(f.iron, f.a), 200) << "the iron mint casts its full share";
    EXPECT_EQ(f.town(f.a), c.town_a);
    EXPECT_EQ(f.town(f.b), 100);
    EXPECT_EQ(f.court.last_copper, static_cast<double>(c.created - 400));
  }
}

TEST(MintMonth, AMetalTheWorldLacksIsCastButNotBought) {
  Fixture f(false, false);
  ASSERT_TRUE(f.cast(terms(1000)));
  EXPECT_EQ(f.minted(), 1000);
  EXPECT_EQ(f.makers(f.copper, f.b), 300);
  EXPECT_EQ(f.town(f.b), 100);
  EXPECT_EQ(f.treasury(), 1000 - 300 - 220);
}

TEST(MintMonth, InnerTreasuryTakesItsShareAndHandsBackWhatItHolds) {
  struct Case {
    const char* name;
    std::int64_t opening;
    std::int64_t inner_after;
  };
  // 60 of the copper mint's 600 go to the inner treasury; the return is 500 a month.
  for (const Case& c : {Case{"less than the return", 0, 0}, Case{"more", 1000, 560},
                        Case{"in debt", -100, -40}}) {
    SCOPED_TRACE(c.name);
    Fixture f(false);
    f.state.holders.coin[f.world.holder_layout.inner] = c.opening;
    f.state.area_totals[0].opening = c.opening;
    ASSERT_TRUE(f.cast(terms(1000, {}, true)));
    EXPECT_EQ(f.minted(), 1000);
    EXPECT_EQ(f.court.inner, 60);
    EXPECT_EQ(f.inner(), c.inner_after);
    EXPECT_EQ(f.treasury(), 940 - 720 + (c.opening + 60 - c.inner_after));
  }
  Fixture f(false);
  ASSERT_TRUE(f.cast(terms(1000)));
  EXPECT_EQ(f.inner(), 0) << "without a coin stock nothing goes inside";
  EXPECT_EQ(f.court.inner, 0);
}

TEST(MintMonth, NoBudgetNoCoin) {
  for (double budget : {0.0, -500.0}) {
    Fixture f(true);
    f.court.copper_stock = 1'000'000;
    f.court.last_copper = 7;
    ASSERT_TRUE(f.cast(terms(budget, {}, true)));
    EXPECT_EQ(f.minted(), 0);
    EXPECT_EQ(f.treasury(), 0);
    EXPECT_EQ(f.town(f.a), 0);
    EXPECT_EQ(f.court.copper_stock, 1'000'000);
    EXPECT_EQ(f.court.last_copper, 0);
    Casting plain{0.5, 0.8, 0.45};
    ASSERT_TRUE(month_plain(f.world, f.state, f.accounts, plain, f.court,
                            terms(budget, {}, false, {mkt(0)})));
    EXPECT_EQ(f.minted(), 0);
    EXPECT_EQ(f.treasury(), 0);
  }
}

TEST(MintMonth, PlainCastingPaysWagesEquallyAtTheNamedMints) {
  Fixture f(false);
  Casting plain{0.5, 0.8, 0.45};
  ASSERT_TRUE(month_plain(f.world, f.state, f.accounts, plain, f.court,
                          terms(1001, {}, false, {mkt(f.a), mkt(f.b)})));
  EXPECT_EQ(f.minted(), 1001);
  EXPECT_EQ(f.makers(f.copper, f.b), 501);  // round(0.5 * 1001), all copper made at b
  // Wages min(0.45, 0.8 - 0.5) * 1001 = 300.3 → 300, in equal parts.
  EXPECT_EQ(f.town(f.a), 150);
  EXPECT_EQ(f.town(f.b), 150);
  EXPECT_EQ(f.court.last_copper, 1001);
  EXPECT_EQ(f.court.created, 1001);
  EXPECT_EQ(f.treasury(), 1001 - 501 - 300);
  // Only one mint market: it takes all the wages.
  Fixture g(false);
  ASSERT_TRUE(month_plain(g.world, g.state, g.accounts, plain, g.court,
                          terms(1000, {}, false, {mkt(g.b)})));
  EXPECT_EQ(g.town(g.b), 300);
  EXPECT_EQ(g.town(g.a), 0);
}

TEST(MintMonth, BudgetIsAMonthOfTheYearOrTheNeutralMint) {
  Fixture f(false);
  f.court.yearly_budget = 24000;
  f.state.neutral.minted = {700, 3};
  EXPECT_EQ(month_budget(f.world, f.state, f.court), 2000);
  f.world.settings.neutral.mint = true;
  EXPECT_EQ(month_budget(f.world, f.state, f.court), 700);
  f.state.neutral.minted.clear();
  EXPECT_EQ(month_budget(f.world, f.state, f.court), 0);
}

}  // namespace t_mint_month
}  // namespace sim::mint
