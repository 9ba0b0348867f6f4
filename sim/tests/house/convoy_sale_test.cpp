// Around the convoy sale: a forfeited share of a convoy's cargo, the town buying a convoy's
// transport, the basis of a part of a parcel, and who trades for a house at a market.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>

#include "automation/round_rec.hpp"
#include "firm/trader.hpp"
#include "house/trade_order.hpp"
#include "trade_credit/cargo.hpp"
#include "trade_order_ground.hpp"

namespace t_convoy_sale {

using sim::ids::Good;
using sim::ids::Mkt;
using sim::ids::Qty;
using namespace sim::testing::trade_ground;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ForfeitGood, TakesTheShareSellsWhatThePurseCoversAndChargesTheLeg) {
  struct Case {
    double share;
    Qty kept;
    std::int64_t basis;
  };
  const Case cases[] = {
      {1.0, 0, 0}, {2.5, 0, 0}, {kNaN, 0, 0}, {0.5, 15 * kU, 450}, {0.1, 27 * kU, 810},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    Ground g;
    g.house().round.outward[kLed] = {};
    const std::int64_t funds = g.funds();
    auto got = sim::house::orders::forfeit_good(g.w, g.s, g.d, kH, 0, Mkt{0}, Good{2}, c.share);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_GT(*got, 0) << "the market's buyers pay for what they take";
    EXPECT_EQ(*got, g.funds() - funds);
    EXPECT_EQ(g.convoy_of(kLed).cargo[2], c.kept);
    EXPECT_EQ(g.convoy_of(kLed).cost_basis[2], c.basis);
    EXPECT_EQ(g.house().round.outward[kLed].lost, 900 - c.basis);
  }
}

TEST(ForfeitGood, NothingToForfeitChangesNothing) {
  struct Case {
    const char* name;
    Good good;
    double share;
  };
  const Case cases[] = {
      {"a good not aboard", Good{1}, 1.0},
      {"no share", Good{2}, 0.0},
      {"a negative share", Good{2}, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g;
    const auto bytes = g.bytes();
    auto got = sim::house::orders::forfeit_good(g.w, g.s, g.d, kH, 0, Mkt{0}, c.good, c.share);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, 0);
    EXPECT_EQ(g.bytes(), bytes);
  }
}

TEST(TransportSale, RefusesOrPricesAtEightySixPercent) {
  using Answer = std::variant<std::pair<double, std::int64_t>, std::string>;
  struct Case {
    const char* name;
    std::uint32_t convoy;
    std::uint8_t kind;  // 0 boat, 1 cart, 2 ship, 3 pack
    double n;
    std::int64_t town_coin;
    bool travelling;
    Answer want;
  };
  const Case cases[] = {
      {"on the road", kLed, 1, 1, 100'000, true,
       std::string("convoy must be in town to sell transport")},
      {"ships where there is no port", kAway, 2, 1, 100'000, false,
       std::string("this town does not buy transport of that kind")},
      {"more carts than it has", kLed, 1, 3, 100'000, false,
       std::string("the convoy holds fewer units of that kind")},
      {"a NaN count", kLed, 1, kNaN, 100'000, false,
       std::string("the convoy holds fewer units of that kind")},
      {"townsfolk too poor", kLed, 1, 1, 12'899, false,
       std::string("townsfolk cannot afford a unit of transport")},
      {"all it offers", kLed, 1, 2, 100'000, false, std::pair<double, std::int64_t>{2, 12'900}},
      {"what the townsfolk pay for", kLed, 1, 2, 25'000, false,
       std::pair<double, std::int64_t>{1, 12'900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g;
    const std::size_t pos = c.convoy == kLed ? 0 : 1;
    if (c.travelling) g.house().convoys[pos].travel.emplace();
    g.house().convoys[pos].units.ship = 1;
    const auto& layout = g.w.holder_layout;
    const std::size_t town = layout.class_base +
                             g.house().convoys[pos].at.i() * layout.classes + g.w.roles.town;
    g.s.holders.coin[town] = c.town_coin;
    EXPECT_EQ(sim::house::orders::transport_sale(g.w, g.s, kH, pos, c.kind, c.n), c.want);
  }
}

TEST(TradeCredit, BasisOfAPart) {
  struct Case {
    std::int64_t basis;
    Qty part;
    Qty whole;
    std::int64_t want;
  };
  const Case cases[] = {
      {900, 30, 30, 900},  {900, 40, 30, 900},  // the whole and more take all of it
      {900, 10, 30, 300},  {1, 1, 2, 1},        // half a wen rounds away from zero
      {-1, 1, 2, -1},      {0, 5, 10, 0},
      {900, 0, 0, 900},    {900, 0, 30, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sim::trade_credit::cargo::basis_of(c.basis, c.part, c.whole), c.want)
        << c.basis << " " << c.part << "/" << c.whole;
}

TEST(Firm, TraderAtAMarket) {
  Ground g;
  // The convoy standing at market 0 is led by kin 1.
  EXPECT_EQ(sim::firm::trader_at(g.s, kH, Mkt{0}), 1u);
  // A stranger leading it speaks for nobody, though a kin runs a branch there.
  g.house().branches.push_back({2u, Mkt{0}});
  g.convoy_of(kLed).leader = 77;
  EXPECT_EQ(sim::firm::trader_at(g.s, kH, Mkt{0}), std::nullopt);
  // Without a led convoy there, the branch's kin trades.
  g.convoy_of(kLed).leader.reset();
  EXPECT_EQ(sim::firm::trader_at(g.s, kH, Mkt{0}), 2u);
  // A branch run by no kin of the house gives nobody.
  g.house().branches.back().man = 77;
  EXPECT_EQ(sim::firm::trader_at(g.s, kH, Mkt{0}), std::nullopt);
  // An unled convoy elsewhere names nobody at its market.
  EXPECT_EQ(sim::firm::trader_at(g.s, kH, Mkt{1}), std::nullopt);
}

}  // namespace t_convoy_sale
