// War in the north and the move south: where a household may move, what the carriage
// costs and why a move is refused, the event's move south, the advice and the war sales of
// an automated house.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ending.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "ending_fixture.hpp"

namespace t_ending_south {

using namespace sim::testing::ending_fixture;
using sim::ids::HouseIx;
using sim::ids::Mkt;
constexpr HouseIx kPlayer{0};

// The player's house with four kin, seated at `seat`, with cash and no buildings.
Fixture household(Mkt seat, std::int64_t cash = 500'000) {
  Fixture f;
  auto& h = f.house();
  h.seat = seat;
  h.warehouses.clear();
  h.branches.clear();
  h.workshops.clear();
  h.kin.clear();
  for (const char* name : {"a", "b", "c", "d"}) f.add_kin(0, name);
  f.coin() = cash;
  return f;
}

void store(Fixture& f, Mkt m, std::size_t good = 0, sim::ids::Qty qty = 0) {
  auto& w = f.house().warehouses[m];
  w.assign(f.world.goods.size(), 0);
  w.at(good) = qty;
}

TEST(EndingSouth, TheSeatMoveOrderPaysTheCarriageOfTheWholeHousehold) {
  Fixture f = household(kBianjing);
  f.house().branches.push_back({std::nullopt, kSuzhou});
  const std::int64_t before = f.coin();
  auto done = sim::ending::move_seat_order(f.world, f.state, f.derived, kPlayer, kSuzhou);
  ASSERT_TRUE(done) << done.error().message;
  EXPECT_TRUE(done->ok());
  // 4 × 1000 + 50000 to the town, and the changers' fee on top.
  EXPECT_GE(before - f.coin(), 54'000);
  EXPECT_EQ(f.house().seat, kSuzhou);
  EXPECT_EQ(f.messages().back(), "the household moved from " + f.world.market_names[kBianjing.i()] +
                                     " to " + f.world.market_names[kSuzhou.i()]);
}

TEST(EndingSouth, TheEventMovesTheHouseholdSouthAtTheFactorsCost) {
  struct Case {
    std::optional<double> factor;
    std::int64_t paid;
  };
  for (const Case c : {Case{1.5, 81'000}, Case{std::nullopt, 54'000}, Case{-2, 0}}) {
    Fixture f = household(kBianjing);
    store(f, kEzhou);   // half-way: not in the south
    store(f, kSuzhou);  // the only southern seat
    const auto move = sim::ending::south_move(f.world, f.state, kPlayer, c.factor.value_or(1.0));
    ASSERT_TRUE(std::holds_alternative<sim::ending::SouthMove>(move));
    EXPECT_EQ(std::get<sim::ending::SouthMove>(move).cost, static_cast<double>(c.paid));
    ASSERT_TRUE(sim::ending::effect_seat_south(f.world, f.state, f.derived, true, kPlayer, c.factor));
    EXPECT_EQ(f.house().seat, kSuzhou);
  }
}

TEST(EndingSouth, RefusalsNameWhyTheHouseholdStays) {
  Fixture f = household(kBianjing, 10'000);
  f.house().branches.push_back({std::nullopt, kSuzhou});
  store(f, kEzhou);
  const Mkt abroad{static_cast<std::uint16_t>(f.world.province_count)};
  struct Case {
    Mkt to;
    std::optional<std::string> reason;
  };
  const Case cases[] = {
      {abroad, "no such province"},
      {kBianjing, "the household lives there already"},
      {kHuzhou, "the house holds no branch or warehouse there"},
      {kSuzhou, "needs 54000 wen for the household's carriage"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sim::ending::move_seat_refusal(f.world, f.state, kPlayer, c.to), c.reason) << c.to.i();
  const auto refused = sim::ending::move_seat_order(f.world, f.state, f.derived, kPlayer, kSuzhou);
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok());
  EXPECT_EQ(f.house().seat, kBianjing);
  EXPECT_EQ(f.coin(), 10'000);

  // The event's household stays, and says why.
  ASSERT_TRUE(sim::ending::effect_seat_south(f.world, f.state, f.derived, true, kPlayer, 1.0));
  EXPECT_EQ(f.messages().back(), "the household stays: needs 54000 wen for the household's carriage");
  Fixture south = household(kHangzhou);
  auto stay = sim::ending::south_move(south.world, south.state, kPlayer, 1.0);
  EXPECT_EQ(std::get<std::string>(stay), "the household lives in the south already");
  Fixture half = household(kBianjing);
  store(half, kEzhou);
  stay = sim::ending::south_move(half.world, half.state, kPlayer, 1.0);
  EXPECT_EQ(std::get<std::string>(stay), "the house holds no branch or warehouse in the south");
  // Without a house the event does nothing.
  ASSERT_TRUE(sim::ending::effect_seat_south(half.world, half.state, half.derived, false, kPlayer, 1.0));
  EXPECT_EQ(half.house().seat, kBianjing);
}

TEST(EndingSouth, SouthernSeatsAreTheRichestFirstEachOnce) {
  Fixture f = household(kBianjing);
  const Mkt abroad{static_cast<std::uint16_t>(f.world.province_count)};
  f.house().branches.push_back({std::nullopt, kSuzhou});
  store(f, kSuzhou);
  store(f, kHuzhou);
  store(f, kHangzhou, 0, 5 * sim::ids::kUnit);
  store(f, abroad);
  store(f, kBianjing);
  std::vector<Mkt> options{kSuzhou, kHuzhou, kHangzhou};
  std::sort(options.begin(), options.end());
  EXPECT_EQ(sim::ending::seat_options(f.world, f.house()), options);
  // Suzhou has a branch beside its warehouse; Hangzhou holds goods; Huzhou only the store.
  EXPECT_EQ(sim::ending::south_seats(f.world, f.state, kPlayer, {}),
            (std::vector<Mkt>{kSuzhou, kHangzhou, kHuzhou}));
  f.house().branches.clear();
  // Equal holdings: the lower market first.
  const Mkt low = std::min(kSuzhou, kHuzhou), high = std::max(kSuzhou, kHuzhou);
  EXPECT_EQ(sim::ending::south_seats(f.world, f.state, kPlayer, {}),
            (std::vector<Mkt>{kHangzhou, low, high}));
  // A southern circuit at war is no refuge.
  const auto war = sim::ending::war_circuits(f.world.circuit_of, {{kHuzhou, 3}, {abroad, 4}});
  EXPECT_EQ(war, std::vector<sim::ids::Circuit>{f.world.circuit_of[kHuzhou.i()]});
  EXPECT_TRUE(sim::ending::south_seats(f.world, f.state, kPlayer, war).empty());
}

TEST(EndingSouth, AdviceComesOnlyWithWarNearTheSeat) {
  Fixture f = household(kBianjing);
  store(f, kSuzhou);
  using sim::ending::WarNews;
  EXPECT_FALSE(sim::ending::seat_advice_from(f.world, f.state, kPlayer, {}));
  EXPECT_EQ(sim::ending::seat_advice_from(f.world, f.state, kPlayer, {WarNews{kChenliu, 1}}), kSuzhou);
  f.house().ended = sim::house::Ended{1, "line"};
  EXPECT_FALSE(sim::ending::seat_advice_from(f.world, f.state, kPlayer, {WarNews{kChenliu, 1}}));
}

TEST(EndingSouth, WarSalesSellHalfAtFirstAndAllOnceTheWarIsOld) {
  Fixture f = household(kHangzhou);
  store(f, kBianjing, 1, 4 * sim::ids::kUnit);
  store(f, kChenliu, 1, 4 * sim::ids::kUnit);  // nobody of the house there
  f.house().branches.push_back({f.house().kin[0].id, kBianjing});
  using sim::ending::WarNews;
  const std::vector<WarNews> news{{kBianjing, 100}, {kChenliu, 95}, {kBianjing, 90}};
  auto sales = [&](std::int32_t day) {
    f.state.day = day;
    std::vector<double> out;
    for (const auto& k : sim::ending::war_sale_orders_from(f.world, f.state, kPlayer, news)) {
      const auto& s = std::get<sim::orders::kind::Sell>(k.v);
      EXPECT_EQ(s.market, kBianjing);
      EXPECT_EQ(s.target, sim::orders::TradeTarget::Warehouse);
      EXPECT_EQ(s.good, sim::ids::Good{1});
      out.push_back(s.qty);
    }
    return out;
  };
  EXPECT_EQ(sales(110), std::vector<double>{2});
  EXPECT_EQ(sales(120), std::vector<double>{4});  // 30 days after the earliest news
}

}  // namespace t_ending_south
