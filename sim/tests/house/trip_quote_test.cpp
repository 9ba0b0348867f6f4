// The trip quote: the largest payable share of the purchases, the trips it does not
// quote, and the request's arguments and answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../movement/depart_fixture.hpp"
#include "house/trip_quote.hpp"
#include "house_rec.hpp"

namespace t_trip_quote {

using sim::house::quote::BuyList;
using sim::house::quote::Quote;
using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;

constexpr HouseIx kHouse{0};
constexpr std::uint32_t kConvoy = 5;
constexpr sim::ids::Qty kUnit = 1'000'000;

// The departure world with a standing convoy (id 5, no transport) of the house at market 0
// and the goods named.
struct Fixture : sim::testing::depart::Fixture {
  Fixture() {
    const char* names[] = {"rice", "salt", "silk", "iron"};
    for (std::uint16_t g = 0; g < 4; ++g) {
      w.goods[g].id = names[g];
      w.good_index[names[g]] = Good{g};
    }
    sim::house::Convoy c;
    c.id = kConvoy;
    c.at = Mkt{0};
    c.cargo.assign(4, 0);
    c.cost_basis.assign(4, 0);
    s.houses.list[0].convoys.push_back(c);
  }
  sim::house::Convoy& convoy() { return s.houses.list[0].convoys[0]; }
  std::optional<Quote> quote(std::uint16_t to, const BuyList& buy) {
    return sim::house::quote::trip(w, s, d, kHouse, kConvoy, Mkt{to}, buy);
  }
};

TEST(TripQuote, TripsThatAreNotQuoted) {
  struct Case {
    const char* what;
    std::uint32_t convoy;
    std::uint16_t to;
    bool travelling;
  };
  const Case cases[] = {
      {"the convoy's own market", kConvoy, 0, false},
      {"a destination abroad", kConvoy, 2, false},
      {"a market beyond the world", kConvoy, 9, false},
      {"no such convoy", kConvoy + 1, 1, false},
      {"a convoy on the road", kConvoy, 1, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    if (c.travelling) f.convoy().travel = sim::movement::Trip{};
    EXPECT_FALSE(sim::house::quote::trip(f.w, f.s, f.d, kHouse, c.convoy, Mkt{c.to}, {{Good{0}, 1}}))
        << c.what;
  }
}

TEST(TripQuote, ShareOfThePurchasesTheHouseCanPay) {
  {
    Fixture f;
    const auto q = f.quote(1, {{Good{2}, 5}});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->share, 1);
    EXPECT_TRUE(q->payable);
    ASSERT_EQ(q->purchases.size(), 1u);
    EXPECT_EQ(q->purchases[0].qty, 5 * kUnit);
    EXPECT_GT(q->purchases[0].cost, 0);
  }
  {
    Fixture f;
    f.convoy().cargo[0] = 100 * kUnit;
    f.set_coin(0);
    const auto q = f.quote(1, {});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->share, 1) << "an empty list is the trip alone, payable or not";
    EXPECT_TRUE(q->purchases.empty());
    EXPECT_FALSE(q->payable);
  }
  {
    Fixture f;
    f.convoy().cargo[0] = 100 * kUnit;
    f.set_coin(0);
    const auto q = f.quote(1, {{Good{2}, 5}});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->share, 0) << "nothing can be bought when the trip itself cannot be paid";
    EXPECT_FALSE(q->payable);
    EXPECT_TRUE(q->purchases.empty());
    EXPECT_GT(q->freight, 0);
  }
  {
    Fixture f;
    const auto whole = f.quote(1, {{Good{2}, 20}});
    ASSERT_TRUE(whole);
    const std::int64_t all = whole->purchases.at(0).cost + whole->freight;
    f.set_coin(all / 2);
    const auto q = f.quote(1, {{Good{2}, 20}});
    ASSERT_TRUE(q);
    EXPECT_GT(q->share, 0);
    EXPECT_LT(q->share, 1);
    EXPECT_TRUE(q->payable);
    ASSERT_EQ(q->purchases.size(), 1u);
    EXPECT_LT(q->purchases[0].qty, 20 * kUnit);
    EXPECT_LE(q->purchases[0].cost + q->freight, all / 2);
    // The search stops within 2^-30 of the largest payable share: one more whole unit is
    // more than the house can pay.
    const double units = static_cast<double>(q->purchases[0].qty) / kUnit;
    const auto more = f.quote(1, {{Good{2}, units + 1}});
    ASSERT_TRUE(more);
    EXPECT_LT(more->share, 1);
  }
}

TEST(TripQuote, PurchasesStopAtTheStockAndTheRoom) {
  {
    Fixture f;
    const auto q = f.quote(1, {{Good{2}, 30}, {Good{0}, 2.5}});
    ASSERT_TRUE(q);
    ASSERT_EQ(q->purchases.size(), 2u);
    EXPECT_EQ(q->purchases[0].good, Good{2});
    EXPECT_EQ(q->purchases[0].qty, 25 * kUnit) << "the whole units of the stock";
    EXPECT_EQ(q->purchases[1].qty, 2 * kUnit) << "whole units only";
  }
  {
    Fixture f;
    f.convoy().units.cart = 1;  // 3,000 jin
    f.convoy().cargo[3] = 990 * kUnit;  // 2,970 jin
    const auto q = f.quote(1, {{Good{0}, 35}});
    ASSERT_TRUE(q);
    ASSERT_EQ(q->purchases.size(), 1u);
    EXPECT_EQ(q->purchases[0].qty, 30 * kUnit) << "what fits by weight";
  }
}

TEST(TripQuote, RequestArguments) {
  Fixture f;
  const auto read = [&](const char* text) {
    return sim::house::quote::read_request(f.w, boost::json::parse(text));
  };
  auto r = read(R"({"convoy": "player-c5", "to": 65537.9, "buy": {"silk": 3, "rice": "x"}})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->convoy, 5u);
  EXPECT_EQ(r->to, Mkt{0xFFFF}) << "an index beyond the markets stays beyond them";
  EXPECT_EQ(r->buy, (BuyList{{Good{0}, 0}, {Good{2}, 3}})) << "by good, a non-number as 0";
  r = read(R"({"convoy": "player-c5", "to": -4, "buy": [1]})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->to, Mkt{0});
  EXPECT_TRUE(r->buy.empty());
  r = read(R"({"convoy": "player-c5", "to": 1e300})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->to, Mkt{0xFFFF});
  struct Bad {
    const char* text;
    std::string error;
  };
  const Bad bad[] = {
      {R"({"to": 1})", "convoy: a string is needed"},
      {R"({"convoy": 5, "to": 1})", "convoy: a string is needed"},
      {R"({"convoy": "player-c5", "to": "1"})", "to: a number is needed"},
      {R"({"convoy": "player-c5", "to": 1, "buy": {"tea": 1}})", "tripQuote: no good tea"},
  };
  for (const Bad& b : bad) {
    const auto e = read(b.text);
    ASSERT_FALSE(e) << b.text;
    EXPECT_EQ(e.error().message, b.error) << b.text;
  }
  EXPECT_FALSE(read(R"({"convoy": "player-c", "to": 1})")) << "no record number";
}

TEST(TripQuote, AnswerKeysInOrder) {
  Fixture f;
  auto answer = sim::house::quote::trip_request(
      f.w, f.s, f.d, kHouse,
      boost::json::parse(R"({"convoy": "player-c5", "to": 1, "buy": {"silk": 2}})"));
  ASSERT_TRUE(answer);
  ASSERT_TRUE(answer->is_object());
  std::vector<std::string> keys;
  for (const auto& kv : answer->as_object()) keys.emplace_back(kv.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"share", "buy", "reserve", "freight", "transit",
                                            "leaderKeep", "days", "edges", "payable", "ownBoats",
                                            "acts", "toll", "bands", "bargains", "stormCost",
                                            "stormWarning", "dearthPlanners"}));
  const auto& buy = answer->as_object().at("buy").as_array().at(0).as_object();
  EXPECT_EQ(buy.at("good").as_string(), "silk");
  EXPECT_EQ(buy.at("qty").as_double(), 2.0);
  std::vector<std::string> band_keys;
  for (const auto& kv : answer->as_object().at("bands").as_object()) band_keys.emplace_back(kv.key());
  EXPECT_EQ(band_keys, (std::vector<std::string>{"ownStrength", "maxBandStrength", "guardsNeeded",
                                                 "guardCost", "companyWait", "strike",
                                                 "strikeGuarded", "list"}));
  auto none = sim::house::quote::trip_request(
      f.w, f.s, f.d, kHouse, boost::json::parse(R"({"convoy": "player-c5", "to": 0})"));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->is_null()) << "no quote answers null, not an error";
  // 65537 is market 1 in its low 16 bits, but no market of this world.
  auto beyond = sim::house::quote::trip_request(
      f.w, f.s, f.d, kHouse, boost::json::parse(R"({"convoy": "player-c5", "to": 65537})"));
  ASSERT_TRUE(beyond);
  EXPECT_TRUE(beyond->is_null());
}

}  // namespace t_trip_quote
