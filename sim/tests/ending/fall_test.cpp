// The losses of the fall: what each region keeps, cash by the seat, deposits lost
// whatever the seat, goods and transport where the convoy is now, buildings by their
// deeds; and where a kin member is when the capital falls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ending.hpp"
#include "ending/world_rec.hpp"
#include "ending_rec.hpp"
#include "house.hpp"
#include "movement_rec.hpp"
#include "orders/values_rec.hpp"
#include "ending_fixture.hpp"

namespace t_ending_fall {

using namespace sim::testing::ending_fixture;
using sim::ids::HouseIx;
using sim::ids::Mkt;
constexpr HouseIx kPlayer{0};

// A bare player house at the seat: no convoys, buildings or deposit, cash as given.
Fixture bare(Mkt seat, std::int64_t cash) {
  Fixture f;
  auto& h = f.house();
  h.seat = seat;
  h.convoys.clear();
  h.warehouses.clear();
  h.branches.clear();
  h.workshops.clear();
  h.kin.clear();
  h.deposit = 0;
  f.coin() = cash;
  return f;
}

sim::house::Convoy convoy_at(const Fixture& f, std::uint32_t id, Mkt at) {
  sim::house::Convoy c;
  c.id = id;
  c.at = at;
  c.cargo.assign(f.world.goods.size(), 0);
  c.cost_basis.assign(f.world.goods.size(), 0);
  return c;
}

double base(const Fixture& f, std::size_t good) { return f.world.goods.at(good).base_price; }

TEST(EndingFall, ASouthernSeatLosesTheNorthernConvoyAndTheDepositButNotItsCash) {
  Fixture f = bare(kHangzhou, 10'000);
  f.house().deposit = 700;
  auto north = convoy_at(f, 1, kBianjing);
  north.cargo[0] = 3 * sim::ids::kUnit;
  north.units.boat = 2;
  north.units.cart = 1;
  auto half = convoy_at(f, 2, kEzhou);
  half.cargo[1] = 4 * sim::ids::kUnit;
  auto south = convoy_at(f, 3, kSuzhou);
  south.cargo[1] = 5 * sim::ids::kUnit;
  f.house().convoys = {north, half, south};

  const auto& transport = f.world.settings.settings.transport;
  const sim::ending::FallLosses l = sim::ending::fall_losses(f.world, f.state, kPlayer);
  EXPECT_EQ(l.cash, 0);
  EXPECT_EQ(l.deposit, 700);
  EXPECT_EQ(l.vouchers, 0);
  EXPECT_EQ(l.stock, sim::ending::round_up_half(3 * base(f, 0) + 0.5 * 4 * base(f, 1)));
  EXPECT_EQ(l.transport, sim::ending::round_up_half(2 * transport.boat.price + transport.cart.price));
  EXPECT_EQ(l.buildings, 0);
}

TEST(EndingFall, ANorthernSeatLosesHalfItsCashAndNoDebt) {
  struct Case {
    Mkt seat;
    std::int64_t cash, lost;
  };
  for (const Case c : {Case{kBianjing, 1001, 501}, Case{kBianjing, -300, 0}, Case{kEzhou, 1000, 0},
                       Case{kSuzhou, 1000, 0}}) {
    Fixture f = bare(c.seat, c.cash);
    EXPECT_EQ(sim::ending::fall_losses(f.world, f.state, kPlayer).cash, c.lost)
        << c.seat.i() << " " << c.cash;
  }
}

TEST(EndingFall, BuildingsAreLostByTheirPlaceAndWorkshopsByTheirLevel) {
  Fixture f = bare(kHangzhou, 0);
  auto& h = f.house();
  h.warehouses[kBianjing] = std::vector<sim::ids::Qty>(f.world.goods.size(), 0);
  h.warehouses[kEzhou] = std::vector<sim::ids::Qty>(f.world.goods.size(), 0);
  h.warehouses[kEzhou][2] = 2 * sim::ids::kUnit;
  h.warehouses[kSuzhou] = std::vector<sim::ids::Qty>(f.world.goods.size(), 0);
  h.branches.push_back({std::nullopt, kBianjing});
  h.workshops.push_back({1, kYanzhou, 0, 3, true, false});
  h.workshops.push_back({2, kSuzhou, 0, 2, true, false});
  using sim::orders::Building;
  const double warehouse = sim::house::building_value(f.world, Building::Warehouse);
  const double branch = sim::house::building_value(f.world, Building::Branch);
  const double workshop = sim::house::building_value(f.world, Building::Workshop);
  const auto l = sim::ending::fall_losses(f.world, f.state, kPlayer);
  // In the north the warehouse and the branch at the same market both count.
  EXPECT_EQ(l.buildings,
            sim::ending::round_up_half(warehouse + 0.5 * warehouse + branch + 3 * workshop));
  EXPECT_EQ(l.stock, sim::ending::round_up_half(0.5 * 2 * base(f, 2)));
  // A fully lost house loses as much as those buildings add to its wealth.
  EXPECT_GT(l.buildings, 0);
}

TEST(EndingFall, AConvoyOnTheRoadIsAtTheNearerEndOfItsLeg) {
  Fixture f = bare(kHangzhou, 0);
  const auto& route = f.world.routes.at(0);
  const Mkt a = route.a, b = route.b;
  auto on_leg = [&](std::uint16_t leg, Mkt from, Mkt at, double left, double days) {
    auto c = convoy_at(f, 1, at);
    sim::movement::Trip t;
    t.from = from;
    t.leg = leg;
    t.edge = sim::ids::Edge{0};
    t.days_left = left;
    t.leg_days = days;
    c.travel = t;
    f.house().convoys = {c};
    return sim::ending::convoy_place(f.world, f.house(), 0);
  };
  // On the first leg the start is the trip's own start, whatever the convoy last recorded.
  EXPECT_EQ(on_leg(0, a, kSuzhou, 5.1, 10), a);
  EXPECT_EQ(on_leg(0, a, kSuzhou, 5, 10), b);
  EXPECT_EQ(on_leg(1, kSuzhou, b, 2, 10), a);
  EXPECT_EQ(on_leg(1, kSuzhou, b, 8, 10), b);
  EXPECT_EQ(on_leg(1, kSuzhou, b, 0, 0), a);  // no progress to tell: past half
  EXPECT_EQ(on_leg(1, kSuzhou, b, 20, 10), b);
}

TEST(EndingFall, KinStandWhereTheirPostsAreAndTheNorthernOnesAreLost) {
  Fixture f = bare(kHangzhou, 0);
  namespace as = sim::orders::assignment;
  auto& h = f.house();
  h.convoys = {convoy_at(f, 4, kYanzhou)};
  f.add_kin(0, "seat");
  f.add_kin(0, "leader").assignment = as::Convoy{4};
  f.add_kin(0, "gone convoy").assignment = as::Convoy{9};
  f.add_kin(0, "branch").assignment = as::Branch{kChenliu};
  f.add_kin(0, "beside").assignment = as::Beside{sim::orders::mentor::Man{1}, kBianjing, false};
  auto& travelling = f.add_kin(0, "on his way");
  travelling.assignment = as::Beside{sim::orders::mentor::Man{1}, kBianjing, false};
  travelling.travelling = sim::house::kin::Travelling{kSuzhou, 99};
  f.add_kin(0, "office").assignment = as::Office{};

  std::vector<Mkt> places;
  for (const auto& k : h.kin) places.push_back(sim::ending::kin_place(f.world, h, k));
  EXPECT_EQ(places, (std::vector<Mkt>{kHangzhou, kYanzhou, kHangzhou, kChenliu, kBianjing,
                                      kSuzhou, kHangzhou}));
  EXPECT_EQ(sim::ending::kin_lost_at_fall(f.world, h), (std::vector<std::size_t>{1, 3, 4}));

  const auto s = sim::ending::score_house(f.world, f.state, kPlayer, true);
  EXPECT_EQ(s.kin_lost, (std::vector<std::string>{"leader", "branch", "beside"}));
  // The lost men are not counted in the line: four men of the blood remain, one in office.
  EXPECT_EQ(s.line_score, 4 * 20 + 10);
}

}  // namespace t_ending_fall
