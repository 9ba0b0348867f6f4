// The small operations on one house: the places it knows, its presence and stores, freeing
// a post, a convoy's room, its wealth, and news of the notes reaching its log.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "../least_world.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "money_areas/paper.hpp"
#include "movement_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_house_helpers {

using sim::house::Branch;
using sim::house::Convoy;
using sim::house::House;
using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;
namespace assignment = sim::orders::assignment;

constexpr HouseIx kH{0};

struct Fixture {
  sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 1);
  Fixture() {
    state.houses.list.resize(2);
    state.houses.list[0].id = "player";
    state.houses.list[1].id = "wang";
  }
  House& house() { return state.houses[kH]; }
};

Convoy convoy_at(std::uint32_t id, Mkt at, bool travelling) {
  Convoy c;
  c.id = id;
  c.at = at;
  if (travelling) c.travel.emplace();
  return c;
}

// A house seated at 5, with branches at 7 and 3, warehouses at 9 and 2, convoys standing
// at 4 and 3 and one on the road from 8.
House& spread_house(Fixture& f) {
  House& h = f.house();
  h.seat = Mkt{5};
  h.branches = {Branch{std::nullopt, Mkt{7}}, Branch{std::nullopt, Mkt{3}}};
  h.warehouses[Mkt{9}] = {0, 0, 0, 0};
  h.warehouses[Mkt{2}] = {0, 4'000'000, 0, 0};
  h.convoys = {convoy_at(1, Mkt{4}, false), convoy_at(2, Mkt{8}, true),
               convoy_at(3, Mkt{3}, false)};
  return h;
}

TEST(HouseHelpers, PointsAppendSeatBranchesWarehousesAndStandingConvoys) {
  Fixture f;
  spread_house(f);
  std::vector<Mkt> out = {Mkt{42}};
  sim::house::points(f.state, kH, out);
  EXPECT_EQ(out, (std::vector<Mkt>{Mkt{42}, Mkt{5}, Mkt{7}, Mkt{3}, Mkt{2}, Mkt{9}, Mkt{4},
                                   Mkt{3}}));

  Fixture bare;
  bare.house().seat = Mkt{6};
  bare.house().convoys = {convoy_at(1, Mkt{4}, true)};
  std::vector<Mkt> only_seat;
  sim::house::points(bare.state, kH, only_seat);
  EXPECT_EQ(only_seat, std::vector<Mkt>{Mkt{6}});
}

TEST(HouseHelpers, PresentWhereTheHouseHasAnyFooting) {
  Fixture f;
  spread_house(f);
  struct Case {
    std::uint16_t market;
    bool present;
  };
  const Case cases[] = {{5, true},  {7, true},  {3, true},  {9, true}, {2, true},
                        {4, true},  {8, false}, {1, false}, {0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(sim::house::present(f.state, kH, Mkt{c.market}), c.present) << c.market;
  EXPECT_FALSE(sim::house::present(f.state, HouseIx{1}, Mkt{5}));
}

TEST(HouseHelpers, StoredReadsTheWarehouseOrGivesZero) {
  Fixture f;
  spread_house(f);
  EXPECT_EQ(sim::house::stored(f.state, kH, Mkt{2}, Good{1}), 4'000'000);
  EXPECT_EQ(sim::house::stored(f.state, kH, Mkt{2}, Good{0}), 0);
  EXPECT_EQ(sim::house::stored(f.state, kH, Mkt{5}, Good{1}), 0);  // no warehouse there
}

TEST(HouseHelpers, ReleaseFreesOnlyThePostTheManHeld) {
  constexpr std::uint32_t kMan = 70;
  constexpr std::uint32_t kOther = 71;
  struct Case {
    const char* what;
    sim::orders::Assignment post;
    std::optional<std::uint32_t> leader1, leader2;  // convoys 1 and 2 before
    std::optional<std::uint32_t> man1, man2;        // branches at 3 and at 3 again before
    std::optional<std::uint32_t> want_leader1, want_leader2, want_man1, want_man2;
  };
  const Case cases[] = {
      {"his convoy", assignment::Convoy{2}, kMan, kMan, kMan, std::nullopt, kMan, std::nullopt,
       kMan, std::nullopt},
      {"a convoy led by another", assignment::Convoy{2}, std::nullopt, kOther, std::nullopt,
       std::nullopt, std::nullopt, kOther, std::nullopt, std::nullopt},
      {"his branch", assignment::Branch{Mkt{3}}, kMan, std::nullopt, kMan, kMan, kMan,
       std::nullopt, std::nullopt, kMan},
      {"the first branch is another's", assignment::Branch{Mkt{3}}, std::nullopt, std::nullopt,
       kOther, kMan, std::nullopt, std::nullopt, kOther, kMan},
      {"studying", assignment::Study{}, kMan, kMan, kMan, kMan, kMan, kMan, kMan, kMan},
  };
  for (const Case& c : cases) {
    House h;
    sim::house::kin::Kin him;
    him.id = kMan;
    him.assignment = c.post;
    h.kin = {sim::house::kin::Kin{}, him};
    h.convoys = {convoy_at(1, Mkt{3}, false), convoy_at(2, Mkt{3}, false)};
    h.convoys[0].leader = c.leader1;
    h.convoys[1].leader = c.leader2;
    h.branches = {Branch{std::nullopt, Mkt{1}}, Branch{c.man1, Mkt{3}}, Branch{c.man2, Mkt{3}}};
    sim::house::release(h, kMan);
    EXPECT_EQ(h.convoys[0].leader, c.want_leader1) << c.what;
    EXPECT_EQ(h.convoys[1].leader, c.want_leader2) << c.what;
    EXPECT_EQ(h.branches[1].man, c.want_man1) << c.what;
    EXPECT_EQ(h.branches[2].man, c.want_man2) << c.what;
    EXPECT_EQ(h.kin[1].assignment, c.post) << c.what;

    House untouched = h;
    sim::house::release(h, 99);  // no such kin
    EXPECT_EQ(h, untouched) << c.what;
  }
}

TEST(HouseHelpers, CapacityByUnitsOrInfiniteWithoutAny) {
  Fixture f;
  auto& t = f.world.settings.settings.transport;
  t.boat.capacity_jin = 1000;
  t.cart.capacity_jin = 300;
  t.ship.capacity_jin = 5000;
  t.pack.capacity_jin = 40;
  struct Case {
    sim::orders::Units units;
    double capacity;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {{0, 0, 0, 0}, inf},
      {{0, 2, 0, 0}, 600},
      {{1, 1, 1, 1}, 6340},
      {{1, -1, 0, 0}, 700},  // a negative count counts negatively
      {{-1, 0, 0, 0}, inf},  // nothing above zero
  };
  for (const Case& c : cases) {
    Convoy convoy;
    convoy.units = c.units;
    EXPECT_EQ(sim::house::capacity(f.world, convoy), c.capacity)
        << c.units.boat << " " << c.units.cart << " " << c.units.ship << " " << c.units.pack;
  }
}

// Goods waiting in the house's handling count at base prices; other houses' do not.
TEST(HouseHelpers, WealthValuesGoodsInHandAtBasePrices) {
  Fixture f;
  const double prices[] = {2.0, 5.0, 40.0, 12.5};
  for (std::size_t g = 0; g < 4; ++g) f.world.goods[g].base_price = prices[g];
  f.house().convoys = {convoy_at(4, Mkt{0}, false)};
  f.house().convoys[0].cargo = {1'000'000, 0, 0, 0};
  const sim::house::Wealth before = sim::house::wealth(f.world, f.state, kH);
  EXPECT_EQ(before, sim::house::wealth_with_assets(
                        f.world, f.state, kH,
                        {sim::house::assets_at_base(f.world, f.state, kH), 0.0, 0.0}));

  auto lot = [](std::vector<sim::handling::Goods> goods) {
    sim::handling::Work w;
    w.goods = std::move(goods);
    return w;
  };
  auto& scales = f.state.handling.scales;
  scales[{kH, sim::handling::Convoy{4}}] = {lot({{Good{1}, 2'000'000, 0}}),
                                            lot({{Good{2}, 500'000, 0}, {Good{0}, 1, 0}})};
  scales[{kH, sim::handling::Warehouse{Mkt{1}}}] = {lot({{Good{3}, 4'000'000, 0}})};
  scales[{HouseIx{1}, sim::handling::Convoy{9}}] = {lot({{Good{2}, 9'000'000, 0}})};
  const double in_hand = ((10.0 + 20.0) + 0.000002) + 50.0;
  const sim::house::Wealth after = sim::house::wealth(f.world, f.state, kH);
  EXPECT_EQ(after, sim::house::wealth_with_assets(
                       f.world, f.state, kH,
                       {sim::house::assets_at_base(f.world, f.state, kH), 0.0, in_hand}));
  EXPECT_NE(after, before);
}

// Notes passing a value mark are news for every house still standing, in house order.
TEST(HouseHelpers, NewsOfTheNotesReachesEveryStandingHouse) {
  Fixture f;
  f.state.houses.list.resize(3);
  f.state.houses.list[1].ended = sim::house::Ended{3, "gone"};
  f.state.day = 44;
  f.state.houses.list[2].messages = {{1, "older"}};
  sim::money_areas::paper::tell(f.state, "notes now pass for less");
  sim::money_areas::paper::tell(f.state, "");
  using Log = std::vector<sim::house::Message>;
  EXPECT_EQ(f.state.houses.list[0].messages,
            (Log{{44, "notes now pass for less"}, {44, ""}}));
  EXPECT_TRUE(f.state.houses.list[1].messages.empty());
  EXPECT_EQ(f.state.houses.list[2].messages,
            (Log{{1, "older"}, {44, "notes now pass for less"}, {44, ""}}));
}

}  // namespace t_house_helpers
