// A house's books: the ledger by purpose, month by month and day by day, and the trade books.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../least_world.hpp"
#include "house.hpp"
#include "house/books.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "state.hpp"

namespace t_house_books {

namespace books = sim::house::books;
using books::kPurposes;
using sim::house::Branch;
using sim::house::Convoy;
using sim::house::House;
using sim::ids::Mkt;
using K = sim::ledger::Kind;

std::int64_t income(const House& h, std::string_view key) {
  return h.ledger.back().income[*books::purpose_named(key)];
}
std::int64_t spending(const House& h, std::string_view key) {
  return h.ledger.back().spending[*books::purpose_named(key)];
}

TEST(HouseBooks, PurposesKeepTheirFixedOrder) {
  const char* keys[kPurposes] = {
      "sales",     "purchases", "freight",   "taxes",       "wages",         "upkeep",
      "building",  "interest",  "loans",     "events",      "state",         "deposits",
      "household", "houses",    "casting",   "mint",        "statePay",      "rent",
      "dividend",  "stateSale", "paper",     "retired",     "exchange",      "migration",
      "brokerage", "guild",     "postage",   "living",      "land",          "transfers",
      "principal", "forfeitSale", "forfeitCaptor", "forfeitState"};
  for (std::size_t p = 0; p < kPurposes; ++p) {
    EXPECT_EQ(books::purpose_key(p), keys[p]) << p;
    EXPECT_EQ(books::purpose_named(keys[p]), p) << keys[p];
  }
  EXPECT_EQ(books::purpose_key(books::kTransfers), "transfers");
  EXPECT_EQ(books::purpose_named("sale"), std::nullopt);
}

// Every ledger kind reaches the purpose its name is filed under.
TEST(HouseBooks, EveryKindHasItsPurpose) {
  const std::map<std::string, std::string> by_name = {
      {"sale", "sales"}, {"boMai", "sales"}, {"purchase", "purchases"},
      {"inputs", "purchases"}, {"freight", "freight"}, {"tax", "taxes"},
      {"salesTax", "taxes"}, {"transitTax", "taxes"}, {"skim", "taxes"},
      {"licence", "taxes"}, {"wages", "wages"}, {"services", "wages"},
      {"upkeep", "upkeep"}, {"building", "building"}, {"transport", "building"},
      {"interest", "interest"}, {"depositInterest", "interest"},
      {"houseInterest", "interest"}, {"loan", "loans"}, {"repay", "loans"},
      {"seizure", "loans"}, {"houseLoan", "loans"}, {"event", "events"},
      {"contract", "state"}, {"voucher", "state"}, {"advance", "state"},
      {"penalty", "state"}, {"deposit", "deposits"}, {"withdrawal", "deposits"},
      {"dowry", "household"}, {"wedding", "household"}, {"funeral", "household"},
      {"study", "household"}, {"exam", "household"}, {"salary", "household"},
      {"division", "household"}, {"estate", "household"}, {"catch", "household"},
      {"seat", "household"}, {"pocket", "household"}, {"rank", "household"},
      {"houseDeal", "houses"}, {"casting", "casting"}, {"mint", "mint"},
      {"statePay", "statePay"}, {"rent", "rent"}, {"dividend", "dividend"},
      {"stateSale", "stateSale"}, {"paper", "paper"}, {"retired", "retired"},
      {"exchange", "exchange"}, {"migration", "migration"}, {"brokerage", "brokerage"},
      {"postage", "postage"}, {"living", "living"}, {"land", "land"},
      {"guild", "guild"}, {"capital", "principal"}};
  for (K k : sim::ledger::all_kinds()) {
    const std::string name = sim::ledger::name(k);
    ASSERT_TRUE(by_name.contains(name)) << name;
    EXPECT_EQ(books::purpose_key(books::purpose_of_kind(k)), by_name.at(name)) << name;
  }
}

TEST(HouseBooks, RecordFilesByKindInTheMonthAndTheDay) {
  House h;
  books::record(h, 40, K::Wages, 70, false);
  books::record(h, 40, K::Services, 5, false);
  books::record(h, 41, K::Sale, 300, true);
  books::record(h, 41, K::Sale, -20, true);  // a negative amount lowers the sum
  ASSERT_EQ(h.ledger.size(), 1u);
  EXPECT_EQ(h.ledger[0].month, 1);
  EXPECT_EQ(spending(h, "wages"), 75);
  EXPECT_EQ(income(h, "sales"), 280);
  EXPECT_EQ(income(h, "wages"), 0);
  EXPECT_EQ(spending(h, "sales"), 0);
  ASSERT_EQ(h.books.days.size(), 2u);
  EXPECT_EQ(h.books.days[0].day, 40);
  EXPECT_EQ(h.books.days[0].spending[4], 75);
  EXPECT_EQ(h.books.days[1].day, 41);
  EXPECT_EQ(h.books.days[1].income[0], 280);
  EXPECT_EQ(h.books.days[1].spending[4], 0);
}

TEST(HouseBooks, MonthsRoundTowardMinusInfinity) {
  struct Case {
    std::int32_t day;
    std::int32_t month;
  };
  const Case cases[] = {{0, 0}, {29, 0}, {30, 1}, {-1, -1}, {-30, -1}, {-31, -2}};
  for (const Case& c : cases) {
    House h;
    books::record_key(h, c.day, 3, 1, false);
    ASSERT_EQ(h.ledger.size(), 1u);
    EXPECT_EQ(h.ledger[0].month, c.month) << c.day;
  }
}

TEST(HouseBooks, TheTwentyFifthMonthDropsTheOldest) {
  House h;
  for (std::int32_t m = 0; m < 24; ++m) books::record_key(h, m * 30, 0, m + 1, true);
  ASSERT_EQ(h.ledger.size(), 24u);
  EXPECT_EQ(h.ledger.front().month, 0);
  books::record_key(h, 24 * 30, 0, 25, true);
  ASSERT_EQ(h.ledger.size(), 24u);
  EXPECT_EQ(h.ledger.front().month, 1);
  EXPECT_EQ(h.ledger.front().income[0], 2);
  EXPECT_EQ(h.ledger.back().month, 24);
  EXPECT_EQ(h.ledger.back().income[0], 25);
}

TEST(HouseBooks, TheDayBookKeepsNoDayThirtyOrMoreDaysOld) {
  House h;
  books::record_key(h, 0, 1, 10, false);
  books::record_key(h, 29, 1, 10, false);
  ASSERT_EQ(h.books.days.size(), 2u);
  books::record_key(h, 30, 1, 10, false);  // day 0 is now 30 days old
  ASSERT_EQ(h.books.days.size(), 2u);
  EXPECT_EQ(h.books.days[0].day, 29);
  for (std::int32_t d = 31; d < 100; ++d) books::record_key(h, d, 1, 10, false);
  ASSERT_EQ(h.books.days.size(), 30u);
  EXPECT_EQ(h.books.days.front().day, 70);
  EXPECT_EQ(h.books.days.back().day, 99);
}

// Months and days read from an older save may hold fewer columns; they grow before use.
TEST(HouseBooks, ShortListsArePaddedAndUntouchedPurposesStayZero) {
  House h;
  h.ledger.push_back({2, {5}, {}});
  h.books.days.push_back({60, {}, {7, 8}});
  books::record_key(h, 60, 33, 9, false);
  ASSERT_EQ(h.ledger.size(), 1u);
  ASSERT_EQ(h.ledger[0].income.size(), kPurposes);
  ASSERT_EQ(h.ledger[0].spending.size(), kPurposes);
  EXPECT_EQ(h.ledger[0].income[0], 5);
  EXPECT_EQ(h.ledger[0].spending[33], 9);
  ASSERT_EQ(h.books.days.size(), 1u);
  EXPECT_EQ(h.books.days[0].spending[1], 8);
  EXPECT_EQ(h.books.days[0].spending[33], 9);
  EXPECT_EQ(h.books.days[0].income[12], 0);
}

TEST(HouseBooks, ReclassifyMovesAnAmountToANamedPurpose) {
  House h;
  books::record(h, 5, K::Seizure, 100, true);
  books::reclassify(h, 5, K::Seizure, "forfeitSale", 40, true);
  EXPECT_EQ(income(h, "loans"), 60);
  EXPECT_EQ(income(h, "forfeitSale"), 40);
  EXPECT_EQ(h.books.days.back().income[31], 40);

  House untouched;
  books::reclassify(untouched, 5, K::Seizure, "forfeitState", 0, false);
  EXPECT_TRUE(untouched.ledger.empty());
  EXPECT_TRUE(untouched.books.days.empty());
}

// The payment hooks book through the house's purposes: a capital payment to its own
// aboard holder is a transfer, any other by its kind.
TEST(HouseBooks, PaymentsOfTheHouseReachItsBooks) {
  sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 1);
  state.houses.list.resize(1);
  state.day = 65;
  const sim::ids::Holder row =
      state.holders.push(sim::holders::HolderKind::House, sim::ids::Area{0}, std::nullopt, 0);
  const sim::ids::Holder aboard =
      state.holders.push(sim::holders::HolderKind::Aboard, sim::ids::Area{0}, std::nullopt, 0);
  const sim::ids::Holder market{0};
  std::optional<sim::ledger::Accounts> accounts;
  sim::ledger::paid(state, accounts, row, aboard, 30, K::Capital);
  sim::ledger::paid(state, accounts, row, market, 12, K::Capital);
  sim::ledger::paid(state, accounts, market, row, 50, K::Wages);
  const House& h = state.houses.list[0];
  ASSERT_EQ(h.ledger.size(), 1u);
  EXPECT_EQ(h.ledger[0].month, 2);
  EXPECT_EQ(spending(h, "transfers"), 30);
  EXPECT_EQ(spending(h, "principal"), 12);
  EXPECT_EQ(income(h, "wages"), 50);
}

TEST(HouseBooks, SalesAndPurchasesByMarketYearAndBranch) {
  House h;
  h.seat = Mkt{0};
  h.branches = {Branch{std::nullopt, Mkt{1}}};
  books::sale(h, 10, Mkt{1}, 100);
  books::sale(h, 11, Mkt{2}, 40);
  books::purchase(h, Mkt{1}, 30);
  books::purchase(h, Mkt{2}, 7);
  books::sale(h, 12, Mkt{3}, 0);  // a market line of zeros, nothing for the year
  EXPECT_EQ(h.books.markets.at(Mkt{1}), (books::MarketTrade{100, 30}));
  EXPECT_EQ(h.books.markets.at(Mkt{2}), (books::MarketTrade{40, 7}));
  EXPECT_EQ(h.books.markets.at(Mkt{3}), (books::MarketTrade{0, 0}));
  EXPECT_EQ(h.books.annual, (std::map<std::pair<std::int32_t, Mkt>, std::int64_t>{
                                {{0, Mkt{1}}, 100}, {{0, Mkt{2}}, 40}}));
  ASSERT_EQ(h.books.branch_months.size(), 1u);
  const books::BranchMonth& b = h.books.branch_months.at(Mkt{1});
  EXPECT_EQ(b.sales, 100);
  EXPECT_EQ(b.purchases, 30);
}

TEST(HouseBooks, AnnualSalesKeepTheCurrentAndThePreviousYear) {
  House h;
  books::record_annual_sale(h, 100, Mkt{1}, 5);        // year 0
  books::record_annual_sale(h, 400, Mkt{2}, 6);        // year 1
  books::record_annual_sale(h, 401, Mkt{2}, 1);
  books::record_annual_sale(h, 719, Mkt{1}, -3);       // below 1: nothing
  EXPECT_EQ(h.books.annual.size(), 2u);
  books::record_annual_sale(h, 720, Mkt{1}, 8);        // year 2 drops year 0
  using Annual = std::map<std::pair<std::int32_t, Mkt>, std::int64_t>;
  EXPECT_EQ(h.books.annual, (Annual{{{1, Mkt{2}}, 7}, {{2, Mkt{1}}, 8}}));
  books::record_annual_sale(h, 1800, Mkt{1}, 2);       // year 5 drops both
  EXPECT_EQ(h.books.annual, (Annual{{{5, Mkt{1}}, 2}}));
  House before;
  books::record_annual_sale(before, -1, Mkt{0}, 3);    // day −1 is in year −1
  EXPECT_EQ(before.books.annual, (Annual{{{-1, Mkt{0}}, 3}}));
}

TEST(HouseBooks, ConvoySalesAndExpensesByConvoyAndRoute) {
  House h;
  Convoy routed;
  routed.id = 11;
  routed.standing.emplace();
  routed.standing->route.stops.resize(2);
  routed.standing->route.stops[0].market = Mkt{2};
  routed.standing->route.stops[1].market = Mkt{0};
  Convoy free_a;
  free_a.id = 12;
  Convoy free_b;
  free_b.id = 13;
  h.convoys = {routed, free_a, free_b};
  books::convoy_sale(h, 0, 500, 300);
  books::expense(h, 0, 20);
  books::convoy_sale(h, 1, 100, 80);
  books::expense(h, 2, 9);
  books::convoy_sale(h, 0, 50, 10);
  EXPECT_EQ(h.books.convoys, (std::vector<books::ConvoyLine>{
                                 {11, 550, 310, 20}, {12, 100, 80, 0}, {13, 0, 0, 9}}));
  // Convoys without a standing route share the line with no towns.
  EXPECT_EQ(h.books.routes, (std::vector<books::RouteLine>{{{Mkt{2}, Mkt{0}}, 550, 310, 20},
                                                            {{}, 100, 80, 9}}));
  // The same stops in another order are another route.
  books::line(h.books.routes, {Mkt{0}, Mkt{2}}).sales += 1;
  EXPECT_EQ(h.books.routes.size(), 3u);
  EXPECT_EQ(&books::line(h.books.routes, {Mkt{2}, Mkt{0}}), &h.books.routes[0]);
}

TEST(HouseBooks, CloseMonthRollsEveryBranchAndDropsTheRest) {
  House h;
  h.branches = {Branch{std::nullopt, Mkt{2}}, Branch{7, Mkt{1}}};
  books::sale(h, 0, Mkt{1}, 10);
  books::purchase(h, Mkt{1}, 4);
  books::shop_month(h, Mkt{1}, 3, 2, 1);
  books::shop_month(h, Mkt{0}, 3, 2, 1);  // no branch there: nothing
  h.books.branch_months[Mkt{3}].sales = 99;  // a branch since given up
  books::close_month(h);
  ASSERT_EQ(h.books.branch_months.size(), 2u);
  const books::BranchMonth& one = h.books.branch_months.at(Mkt{1});
  EXPECT_EQ(one.months, (std::vector<std::array<std::int64_t, 4>>{{13, 4, 2, 1}}));
  EXPECT_EQ(one.sales + one.purchases + one.hands + one.unpaid, 0);
  EXPECT_EQ(h.books.branch_months.at(Mkt{2}).months,
            (std::vector<std::array<std::int64_t, 4>>{{0, 0, 0, 0}}));

  for (std::int64_t m = 1; m <= 12; ++m) {
    books::sale(h, 0, Mkt{1}, m);
    books::close_month(h);
  }
  const auto& months = h.books.branch_months.at(Mkt{1}).months;
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months.front()[0], 1);
  EXPECT_EQ(months.back()[0], 12);

  h.branches.clear();
  books::close_month(h);
  EXPECT_TRUE(h.books.branch_months.empty());
}

TEST(HouseBooks, SoldAwayOnlyForSalesAboveZeroAwayFromTheSeat) {
  struct Case {
    const char* what;
    std::vector<std::pair<Mkt, std::int64_t>> sales;
    bool away;
  };
  const Case cases[] = {
      {"none", {}, false},
      {"only at the seat", {{Mkt{0}, 500}}, false},
      {"nothing elsewhere", {{Mkt{0}, 500}, {Mkt{1}, 0}}, false},
      {"less than nothing elsewhere", {{Mkt{1}, 5}, {Mkt{1}, -9}}, false},
      {"something elsewhere", {{Mkt{2}, 1}}, true},
  };
  for (const Case& c : cases) {
    House h;
    h.seat = Mkt{0};
    for (const auto& [m, a] : c.sales) books::sale(h, 0, m, a);
    EXPECT_EQ(books::sold_away(h), c.away) << c.what;
  }
}

}  // namespace t_house_books
