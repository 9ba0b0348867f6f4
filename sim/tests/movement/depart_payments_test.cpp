// The payments a departure needs, and the remittance fee on a market payment made in
// another circuit than the payer's home.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "../least_world.hpp"
#include "ledger.hpp"
#include "movement.hpp"
#include "movement/depart.hpp"
#include "movement/travel.hpp"
#include "shangshui/crossings.hpp"
#include "shangshui/transit.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_depart_payments {

using sim::ids::Area;
using sim::ids::Holder;
using sim::ids::Mkt;
using sim::movement::FreightLeg;
using sim::movement::Payment;
using sim::shangshui::Crossing;
using sim::shangshui::TransitRules;
using K = sim::ledger::Kind;

using Lines = std::vector<std::pair<std::uint8_t, std::int64_t>>;

Lines lines_of(const std::vector<Payment>& ps) {
  Lines out;
  for (const Payment& p : ps) out.emplace_back(p.area.v, p.amount);
  return out;
}

// The two-circuit world; the payer is a house seated at market 0.
struct Fixture {
  // The state keeps the least world's holder rows, which the figures below are reckoned on.
  sim::world::World world = sim::testing::two_circuit_world();
  sim::state::State state = sim::state::State::make(sim::testing::least_world(), 1);
  Holder payer;
  Fixture() {
    world.travel.remittance_share = 0.1;
    state.houses.list.resize(1);
    state.houses.list[0].seat = Mkt{0};
    payer = state.holders.push(sim::holders::HolderKind::House, Area{0}, std::nullopt, 0);
    state.houses.list[0].holder = payer;
  }

  std::vector<Payment> pay(const std::vector<FreightLeg>& legs,
                           const std::vector<Crossing>& crossings,
                           const std::optional<TransitRules>& rules,
                           std::pair<double, double> weights = {0, 0},
                           std::vector<std::uint16_t> held = {}) const {
    const sim::movement::Split split = [=](Mkt) { return weights; };
    const sim::movement::RealmTest realm = [&](Mkt m) {
      for (std::uint16_t h : held)
        if (m.v == h) return false;
      return m.v != 2;
    };
    return sim::movement::departure_payments_under(world, state, payer, legs, crossings, split,
                                                   realm, rules);
  }
};

TEST(DeparturePayments, FreightLegsBySplitPlaceAndDaoluo) {
  struct Case {
    const char* what;
    FreightLeg leg;
    std::pair<double, double> weights;
    Lines want;
  };
  const Case cases[] = {
      {"one payment without labour weights", {10.5, 0, Mkt{0}}, {0, 0}, {{0, 11}}},
      {"split over the labour weights by largest remainder", {10, 0, Mkt{1}}, {2, 1}, {{1, 7}, {1, 3}}},
      {"a part of 0 is left out", {3, 0, Mkt{0}}, {1, 0}, {{0, 3}}},
      {"nothing to pay at home adds nothing", {0.4, 0, Mkt{3}}, {0, 0}, {}},
      {"abroad one payment, unsplit, even of nothing", {0.4, 0, Mkt{2}}, {2, 1}, {{0, 0}}},
      {"the daoluo charge is a receipt beside the freight", {5, 2.6, Mkt{1}}, {0, 0}, {{1, 5}, {1, 3}}},
      {"a daoluo charge below a wen is not asked", {5, 0.6, Mkt{0}}, {0, 0}, {{0, 5}}},
  };
  for (const Case& c : cases) {
    Fixture f;
    EXPECT_EQ(lines_of(f.pay({c.leg}, {}, std::nullopt, c.weights)), c.want) << c.what;
  }
}

TEST(DeparturePayments, CrossingsPayTheTransitTaxOnlyWhereTheRealmLevies) {
  TransitRules rules;
  rules.surcharge_rate = 0.5;
  rules.windows = {{0, 10, {Mkt{1}}, K::Tax}, {0, 10, {Mkt{0}}, K::TransitTax}};
  rules.officials = sim::shangshui::Officials{Mkt{0}, 8, 0.25};
  struct Case {
    const char* what;
    Crossing crossing;
    std::int32_t day;
    Lines want;
  };
  const Case cases[] = {
      {"a tax of 0.4 adds no payment", {0.3, 0.1, Mkt{0}}, 20, {}},
      {"the two amounts make the tax", {3, 1.5, Mkt{0}}, 20, {{0, 5}}},
      {"surcharge in an open window", {4, 0, Mkt{0}}, 5, {{0, 4}, {0, 2}}},
      {"officials' share from the threshold", {10, 0, Mkt{0}}, 20, {{0, 10}, {0, 3}}},
      {"nothing abroad", {6, 0, Mkt{2}}, 5, {}},
      {"nothing where another power holds the market", {6, 0, Mkt{3}}, 5, {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.state.day = c.day;
    EXPECT_EQ(lines_of(f.pay({}, {c.crossing}, rules, {0, 0}, {3})), c.want) << c.what;
  }
  Fixture f;
  EXPECT_TRUE(f.pay({}, {{6, 0, Mkt{0}}}, std::nullopt).empty())
      << "a world without the commercial tax asks nothing at crossings";
}

TEST(DeparturePayments, RemittanceOnlyAcrossCircuits) {
  TransitRules rules;
  rules.surcharge_rate = 0.5;
  rules.windows = {{0, 10, {Mkt{1}, Mkt{4}}, K::Tax}};
  // Seat at 0 (circuit 0): a crossing at 1 or at its county 4 lies in circuit 1.
  const std::vector<Crossing> crossings = {{20, 0, Mkt{1}}, {20, 0, Mkt{4}}, {20, 0, Mkt{3}}};
  Fixture f;
  EXPECT_EQ(lines_of(f.pay({{10, 0, Mkt{1}}}, crossings, rules)),
            (Lines{{1, 10}, {1, 20}, {1, 2}, {1, 10}, {1, 1}, {1, 20}, {1, 2}, {1, 10}, {1, 1},
                   {0, 20}}))
      << "each receipt across circuits is followed by its remittance; the freight is not remitted";
  f.state.houses.list[0].seat = Mkt{1};
  EXPECT_EQ(lines_of(f.pay({}, {{20, 0, Mkt{1}}}, rules)), (Lines{{1, 20}, {1, 10}}))
      << "a house of the same circuit pays no remittance";
  f.state.houses.list[0].seat = Mkt{2};
  EXPECT_EQ(lines_of(f.pay({}, {{20, 0, Mkt{0}}}, rules)), (Lines{{0, 20}}))
      << "a house seated abroad has no realm home to remit from";
}

TEST(DeparturePayments, DoublingChargesTheLaterOfEqualCrossingsTwice) {
  TransitRules rules;
  Fixture f;
  const sim::movement::Split split = [](Mkt) { return std::pair{0.0, 0.0}; };
  const sim::movement::RealmTest realm = [](Mkt) { return true; };
  std::vector<Crossing> equal = {{4, 1, Mkt{0}}, {5, 0, Mkt{1}}};
  sim::movement::double_costliest(f.world, f.state, f.payer, equal, split, realm, rules);
  EXPECT_EQ(equal[0].levy, 4);
  EXPECT_EQ(equal[1].levy, 10);
  EXPECT_EQ(equal[1].value, 0);
  // The key is what doubling costs the payer: across circuits the remittance counts too.
  f.world.travel.remittance_share = 0.5;
  std::vector<Crossing> remitted = {{6, 0, Mkt{1}}, {8, 0, Mkt{0}}};
  sim::movement::double_costliest(f.world, f.state, f.payer, remitted, split, realm, rules);
  EXPECT_EQ(remitted[0].levy, 12);
  EXPECT_EQ(remitted[1].levy, 8);
}

struct RemitFixture : Fixture {
  Holder purse;
  RemitFixture() {
    world.roles.town = 1;
    purse = payer;
    state.holders.coin[payer.v] = 1000;
  }
  std::int64_t town_row(std::uint16_t market) const {
    const auto& l = world.holder_layout;
    return state.holders.coin[l.class_base + market * l.classes + 1];
  }
};

TEST(RemitOnPay, FeeToTheTownsOfAnotherCircuit) {
  struct Case {
    const char* what;
    std::uint16_t market;
    std::uint16_t seat;
    std::int64_t paid;
    K kind;
    std::int64_t coin;
    std::int64_t want;
  };
  const Case cases[] = {
      {"another circuit pays the share", 1, 0, 100, K::Purchase, 1000, 10},
      {"a county pays at its prefecture", 4, 0, 100, K::Purchase, 1000, 10},
      {"the same circuit pays nothing", 1, 1, 100, K::Purchase, 1000, 0},
      {"freight is never remitted", 1, 0, 100, K::Freight, 1000, 0},
      {"the fee is at most the purse's coin", 1, 0, 100, K::Purchase, 7, 7},
      {"a fee below half a wen is nothing", 1, 0, 4, K::Purchase, 1000, 0},
      {"nothing paid abroad", 2, 0, 100, K::Purchase, 1000, 0},
  };
  for (const Case& c : cases) {
    RemitFixture f;
    f.state.houses.list[0].seat = Mkt{c.seat};
    f.state.holders.coin[f.payer.v] = c.coin;
    const Mkt prefecture = c.market == 4 ? Mkt{1} : Mkt{c.market};
    const std::int64_t before = prefecture.v < 2 ? f.town_row(prefecture.v) : 0;
    sim::derived::Derived d = sim::derived::Derived::make_default();
    ASSERT_TRUE(sim::movement::remit_on_pay(f.world, f.state, d, Mkt{c.market}, f.payer, f.purse,
                                            Holder{0}, c.paid, c.kind))
        << c.what;
    EXPECT_EQ(f.state.holders.coin[f.payer.v], c.coin - c.want) << c.what;
    if (prefecture.v < 2) {
      EXPECT_EQ(f.town_row(prefecture.v) - before, c.want) << c.what;
    }
  }
}

}  // namespace t_depart_payments
