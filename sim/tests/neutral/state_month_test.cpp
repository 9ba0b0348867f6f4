// The state's monthly spending of its surplus over the noted base: when it runs at all, how
// the draws are grouped and paid at the markets, and the year row it leaves.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "court/bill.hpp"
#include "derived.hpp"
#include "holders.hpp"
#include "neutral.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::neutral {
namespace t_neutral_state_month {

using holders::HolderKind;
using ids::Area;
using ids::Holder;
using settings::NeutralState;

// Markets 0 and 1: circuit 0, area 0; market 2: circuit 1, area 0; market 3: circuit 1,
// area 1. The treasury (home) and one office are the state's holders in area 0, the inner
// treasury in area 1.
struct Fixture {
  world::World world;
  state::State state;
  derived::Derived derived = derived::Derived::make_default();
  Holder treasury, office, inner;

  explicit Fixture(std::uint32_t office_record = 4 * 1 + 3) {
    world.province_count = 4;
    world.market_count = 4;
    world.extra_areas = 1;
    world.area_of_market = {Area{0}, Area{0}, Area{0}, Area{1}};
    world.circuit_of = {ids::Circuit{0}, ids::Circuit{0}, ids::Circuit{1}, ids::Circuit{1}};
    world.settings.neutral.state = NeutralState::General;
    world.settings.neutral.least = 10;
    for (const Area a : world.area_of_market) state.holders.push(HolderKind::Market, a, {}, 0);
    treasury = state.holders.push(HolderKind::Treasury, Area{0}, {}, 0);
    office = state.holders.push(HolderKind::Office, Area{0}, {}, office_record);
    inner = state.holders.push(HolderKind::Inner, Area{1}, {}, 0);
    state.markets = market::Markets::make(4, 2);
    derived.curves.rows = market::Rows::make(state.markets.cells());
    // Since the base: the treasury gained 30 (50 → 80), the office 10 (none noted); the
    // inner treasury fell below its area's noted level.
    coin(treasury) = 80;
    coin(office) = 10;
    coin(inner) = 200;
    auto& n = state.neutral;
    n.base_rows = {{treasury.v, 50}, {inner.v, 300}};
    n.noted_totals = {90 - 100, 300};  // a surplus of 100 in area 0
    n.noted = 1;
  }

  std::int64_t& coin(Holder h) { return state.holders.coin[h.v]; }
  std::array<std::int64_t, 4> market_coin() const {
    const auto& c = state.holders.coin;
    return {c[0], c[1], c[2], c[3]};
  }
  const Row& row(std::size_t area) const { return state.neutral.year.rows.at(area); }
  void with_fiscal_bill(std::optional<std::vector<court::OtherPart>> other) {
    world.court.fiscal = court::FiscalBill{2, std::move(other)};
  }
};

// Head 0 weighs every market, head 1 market 1 alone; "works" is placed by head 0, "alms" by
// head 1, half of the spending each.
const std::vector<court::OtherPart> kParts = {{"works", 0.5, {0}}, {"alms", 0.5, {1}}};

Bill bill() {
  Bill b;
  b.by_head = {100, 50};
  b.weights.by_head = {{1, 1, 2, 5}, {0, 3, 0, 0}};
  return b;
}

TEST(NeutralStateMonth, RunsOnlyWhenSwitchedOnNotedAndShapedAndWantsAFiscalBill) {
  const std::string no_bill = "the neutral state level: the era has no fiscal bill";
  const std::string no_parts = "the neutral state level: the era names no heads it does not name";
  struct Case {
    std::string what;
    void (*change)(Fixture&);
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"no fiscal bill", [](Fixture&) {}, no_bill},
      {"no other parts", [](Fixture& f) { f.with_fiscal_bill(std::nullopt); }, no_parts},
      {"empty other parts", [](Fixture& f) { f.with_fiscal_bill(std::vector<court::OtherPart>{}); },
       no_parts},
      {"switched off", [](Fixture& f) { f.world.settings.neutral.state = NeutralState::Off; },
       std::nullopt},
      {"base not noted", [](Fixture& f) { f.state.neutral.noted = 0; }, std::nullopt},
      {"grid of another size", [](Fixture& f) { f.state.markets = market::Markets::make(5, 2); },
       std::nullopt},
      {"curve cache of another size",
       [](Fixture& f) { f.derived.curves.rows = market::Rows::make(7); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    c.change(f);
    const Status got = state_month(f.world, f.state, f.derived);
    if (c.error) {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().message, *c.error);
    } else {
      ASSERT_TRUE(got) << got.error().message;
    }
    EXPECT_TRUE(f.state.neutral.year.rows.empty());
    EXPECT_EQ(f.coin(f.treasury), 80);
  }
  // A grid that has grown by the counties counts as the world's markets.
  Fixture f;
  f.world.county_count = 2;
  f.world.counties.first_county = 4;
  f.state.markets = market::Markets::make(6, 2);
  f.derived.curves.rows = market::Rows::make(f.state.markets.cells());
  const Status got = state_month(f.world, f.state, f.derived);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().message, no_bill);
}

TEST(NeutralStateMonth, AnEraBillWithoutLinesDrawsButSpendsNothing) {
  Fixture f;
  f.with_fiscal_bill(kParts);
  ASSERT_TRUE(state_month(f.world, f.state, f.derived));
  EXPECT_EQ(f.row(0)[2], 40);
  EXPECT_EQ(f.row(0)[3], 0);
  EXPECT_EQ(f.row(0)[1], 90);
  EXPECT_EQ(f.market_coin(), (std::array<std::int64_t, 4>{0, 0, 0, 0}));
}

TEST(NeutralStateMonth, SpendsTheDrawsAtTheMarketsOfTheirGroup) {
  struct Case {
    std::string what;
    NeutralState mode;
    std::uint32_t office_record;
    std::int64_t surplus;
    std::array<std::int64_t, 4> markets;  // what each market received
    std::int64_t treasury_paid, office_paid, by_circuits, other_spent;
  };
  const Case cases[] = {
      // Draws 30 and 10; works 20 over markets 0-2 by 1:1:2, alms 20 at market 1.
      {"general", NeutralState::General, 4 * 1 + 3, 100, {5, 25, 10, 0}, 30, 10, 0, 30},
      // Draws 15 and 5; works 10 as 3, 2, 5; alms 10.
      {"general, surplus 20", NeutralState::General, 4 * 1 + 3, 20, {3, 12, 5, 0}, 15, 5, 0,
       15},
      // The treasury's 30 centrally (works 4, 4, 7 and alms 15); the office's 10 at market 2,
      // its circuit's one market of the area, where alms has no weight: only works' 5 is paid.
      {"raised", NeutralState::Raised, 4 * 1 + 3, 100, {4, 19, 12, 0}, 30, 5, 5, 30},
      // Circuit 2 has no market: the office's draw pays centrally.
      {"raised, circuit without markets", NeutralState::Raised, 4 * 2 + 3, 100, {5, 25, 10, 0},
       30, 10, 0, 30},
      // At home the office's spending stays counted as the court's.
      {"general, home office", NeutralState::General, 4 * 1 + 2, 100, {5, 25, 10, 0}, 30, 10,
       0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.office_record);
    f.world.settings.neutral.state = c.mode;
    f.state.neutral.noted_totals[0] = 90 - c.surplus;
    ASSERT_TRUE(spend(f.world, f.state, f.derived, bill(), kParts));
    EXPECT_EQ(f.market_coin(), c.markets);
    EXPECT_EQ(80 - f.coin(f.treasury), c.treasury_paid);
    EXPECT_EQ(10 - f.coin(f.office), c.office_paid);
    EXPECT_EQ(f.state.offices.other_spent, c.other_spent);
    const std::int64_t spent = c.treasury_paid + c.office_paid;
    const Row& r = f.row(0);
    EXPECT_EQ(r[0], 90 - c.surplus);
    EXPECT_EQ(r[1], 90 - spent);
    EXPECT_EQ(r[2], c.surplus >= 40 ? 40 : c.surplus);
    EXPECT_EQ(r[3], spent);
    EXPECT_EQ(r[8], c.by_circuits);
    // The area below its noted level spends nothing but shows where it stands.
    EXPECT_EQ(f.row(1), (Row{300, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  }
}

TEST(NeutralStateMonth, AMarketSharedByTwoDrawsPaysEachItsDraw) {
  // Both parts fall at market 1 only: 20 each, met by the treasury's 30 and the office's 10
  // in the proportions of the parts.
  Fixture f;
  Bill b = bill();
  b.weights.by_head[0] = {0, 1, 0, 0};
  ASSERT_TRUE(spend(f.world, f.state, f.derived, b, kParts));
  EXPECT_EQ(f.market_coin(), (std::array<std::int64_t, 4>{0, 40, 0, 0}));
  EXPECT_EQ(f.coin(f.treasury), 50);
  EXPECT_EQ(f.coin(f.office), 0);
  EXPECT_EQ(f.row(0)[3], 40);
}

TEST(NeutralStateMonth, MonthsAddUpAndTheCourtsTalliesArePutBack) {
  Fixture f;
  f.state.court.month_tallies = {1.5, 2, 3, 4};
  ASSERT_TRUE(spend(f.world, f.state, f.derived, bill(), kParts));
  // The next month the treasury has gained 30 more over its base (now 50 → 80 again).
  f.coin(f.treasury) += 30;
  f.coin(f.office) += 10;
  ASSERT_TRUE(spend(f.world, f.state, f.derived, bill(), kParts));
  EXPECT_EQ(f.row(0)[2], 80);
  EXPECT_EQ(f.row(0)[3], 80);
  EXPECT_EQ(f.row(0)[1], 90 - 40);
  EXPECT_EQ(f.market_coin(), (std::array<std::int64_t, 4>{10, 50, 20, 0}));
  EXPECT_EQ(f.state.court.month_tallies, (std::array<double, 4>{1.5, 2, 3, 4}));
}

TEST(NeutralStateMonth, OtherPartsArePaidFromOneWenUp) {
  Fixture f;
  const std::array<double, 2> amounts = {0.5, 3.4};
  auto paid = court::pay_other_at(f.world, f.state, f.derived, kParts, ids::Mkt{1}, f.treasury,
                                  amounts);
  ASSERT_TRUE(paid);
  EXPECT_EQ(*paid, 3);
  EXPECT_EQ(f.market_coin(), (std::array<std::int64_t, 4>{0, 3, 0, 0}));
  EXPECT_EQ(f.coin(f.treasury), 77);
  EXPECT_EQ(f.state.offices.other_spent, 3);
}

}  // namespace t_neutral_state_month
}  // namespace sim::neutral
