#include "house/books.hpp"

#include <algorithm>
#include <array>

#include "core/num.hpp"
#include "core/result.hpp"
#include "house/books_rec.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"

namespace sim::house::books {

namespace {

constexpr std::array<std::string_view, kPurposes> kPurposeKeys = {
    "sales",     "purchases", "freight",   "taxes",      "wages",         "upkeep",
    "building",  "interest",  "loans",     "events",     "state",         "deposits",
    "household", "houses",    "casting",   "mint",       "statePay",      "rent",
    "dividend",  "stateSale", "paper",     "retired",    "exchange",      "migration",
    "brokerage", "guild",     "postage",   "living",     "land",          "transfers",
    "principal", "forfeitSale", "forfeitCaptor", "forfeitState"};

// Sums are whole wen kept for show; a save holding a sum near the limit must not make an
// addition undefined, so they wrap.
std::int64_t book_add(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

void pad(std::vector<std::int64_t>& sums) {
  if (sums.size() < kPurposes) sums.resize(kPurposes, 0);
}

// Adds to one column of a month's or a day's sums.
template <class Entry>
void add_to(Entry& e, std::size_t purpose, std::int64_t amount, bool incoming) {
  pad(e.income);
  pad(e.spending);
  std::int64_t& sum = incoming ? e.income[purpose] : e.spending[purpose];
  sum = book_add(sum, amount);
}

bool has_branch(const House& house, ids::Mkt market) {
  return std::any_of(house.branches.begin(), house.branches.end(),
                     [&](const Branch& b) { return b.market == market; });
}

std::vector<ids::Mkt> route_towns(const Convoy& c) {
  std::vector<ids::Mkt> towns;
  if (c.standing)
    for (const auto& stop : c.standing->route.stops) towns.push_back(stop.market);
  return towns;
}

ConvoyLine& convoy_line(House& house, std::size_t convoy) {
  if (convoy >= house.convoys.size()) fatal("a convoy position beyond the house's convoys");
  const std::uint32_t id = house.convoys[convoy].id;
  auto& lines = house.books.convoys;
  auto it = std::find_if(lines.begin(), lines.end(),
                         [&](const ConvoyLine& l) { return l.convoy == id; });
  if (it != lines.end()) return *it;
  lines.push_back(ConvoyLine{id, 0, 0, 0});
  return lines.back();
}

}  // namespace

std::string_view purpose_key(std::size_t purpose) {
  if (purpose >= kPurposes) fatal("a book purpose beyond the 34");
  return kPurposeKeys[purpose];
}

std::optional<std::size_t> purpose_named(std::string_view key) {
  auto it = std::find(kPurposeKeys.begin(), kPurposeKeys.end(), key);
  if (it == kPurposeKeys.end()) return std::nullopt;
  return static_cast<std::size_t>(it - kPurposeKeys.begin());
}

std::size_t purpose_of_kind(ledger::Kind kind) {
  using K = ledger::Kind;
  switch (kind) {
    case K::Sale: case K::BoMai: return 0;
    case K::Purchase: case K::Inputs: return 1;
    case K::Freight: return 2;
    case K::Tax: case K::SalesTax: case K::TransitTax: case K::Skim: case K::Licence: return 3;
    case K::Wages: case K::Services: return 4;
    case K::Upkeep: return 5;
    case K::Building: case K::Transport: return 6;
    case K::Interest: case K::DepositInterest: case K::HouseInterest: return 7;
    case K::Loan: case K::Repay: case K::Seizure: case K::HouseLoan: return 8;
    case K::Event: return 9;
    case K::Contract: case K::Voucher: case K::Advance: case K::Penalty: return 10;
    case K::Deposit: case K::Withdrawal: return 11;
    case K::Dowry: case K::Wedding: case K::Funeral: case K::Study: case K::Exam:
    case K::Salary: case K::Division: case K::Estate: case K::Catch: case K::Seat:
    case K::Pocket: case K::Rank: return 12;
    case K::HouseDeal: return 13;
    case K::Casting: return 14;
    case K::Mint: return 15;
    case K::StatePay: return 16;
    case K::Rent: return 17;
    case K::Dividend: return 18;
    case K::StateSale: return 19;
    case K::Paper: return 20;
    case K::Retired: return 21;
    case K::Exchange: return 22;
    case K::Migration: return 23;
    case K::Brokerage: return 24;
    case K::Guild: return 25;
    case K::Postage: return 26;
    case K::Living: return 27;
    case K::Land: return 28;
    case K::Capital: return 30;
  }
  fatal("a ledger kind without a book purpose");
}


void record_key(House& house, std::int32_t day, std::size_t purpose, std::int64_t amount,
                bool incoming) {
  if (purpose >= kPurposes) fatal("a book purpose beyond the 34");
  const auto month = static_cast<std::int32_t>(floor_div(day, 30));
  auto& ledger = house.ledger;
  if (ledger.empty() || ledger.back().month != month) {
    ledger.push_back(LedgerMonth{month, std::vector<std::int64_t>(kPurposes, 0),
                                 std::vector<std::int64_t>(kPurposes, 0)});
    if (ledger.size() > 24) ledger.erase(ledger.begin(), ledger.end() - 24);
  }
  add_to(ledger.back(), purpose, amount, incoming);

  auto& days = house.books.days;
  if (days.empty() || days.back().day != day) {
    days.push_back(DayBook{day, std::vector<std::int64_t>(kPurposes, 0),
                           std::vector<std::int64_t>(kPurposes, 0)});
    const std::int64_t oldest_gone = static_cast<std::int64_t>(day) - 30;
    std::erase_if(days, [&](const DayBook& b) { return b.day <= oldest_gone; });
  }
  add_to(days.back(), purpose, amount, incoming);
}

void record(House& house, std::int32_t day, ledger::Kind kind, std::int64_t amount,
            bool incoming) {
  record_key(house, day, purpose_of_kind(kind), amount, incoming);
}

void reclassify(House& house, std::int32_t day, ledger::Kind kind, std::string_view key,
                std::int64_t amount, bool incoming) {
  if (amount == 0) return;
  const std::optional<std::size_t> purpose = purpose_named(key);
  // Every caller names a fixed purpose, so an unknown one is a fault of the code.
  if (!purpose) fatal("a book purpose key beyond the 34");
  // Negating the least i64 wraps to itself, as the wrapping sums expect.
  const auto negated =
      static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(amount));
  record(house, day, kind, negated, incoming);
  record_key(house, day, *purpose, amount, incoming);
}

void sale(House& house, std::int32_t day, ids::Mkt market, std::int64_t amount) {
  MarketTrade& m = house.books.markets[market];
  m.sales = book_add(m.sales, amount);
  record_annual_sale(house, day, market, amount);
  if (has_branch(house, market)) {
    BranchMonth& b = house.books.branch_months[market];
    b.sales = book_add(b.sales, amount);
  }
}

void purchase(House& house, ids::Mkt market, std::int64_t amount) {
  MarketTrade& m = house.books.markets[market];
  m.purchases = book_add(m.purchases, amount);
  if (has_branch(house, market)) {
    BranchMonth& b = house.books.branch_months[market];
    b.purchases = book_add(b.purchases, amount);
  }
}

void record_annual_sale(House& house, std::int32_t day, ids::Mkt market, std::int64_t amount) {
  if (amount < 1) return;
  const std::int64_t year = floor_div(day, 360);
  auto& annual = house.books.annual;
  while (!annual.empty() && annual.begin()->first.first < year - 1) annual.erase(annual.begin());
  std::int64_t& sum = annual[{static_cast<std::int32_t>(year), market}];
  sum = book_add(sum, amount);
}

void convoy_sale(House& house, std::size_t convoy, std::int64_t cash, std::int64_t basis) {
  ConvoyLine& c = convoy_line(house, convoy);
  c.sales = book_add(c.sales, cash);
  c.cost = book_add(c.cost, basis);
  RouteLine& r = line(house.books.routes, route_towns(house.convoys[convoy]));
  r.sales = book_add(r.sales, cash);
  r.cost = book_add(r.cost, basis);
}

void expense(House& house, std::size_t convoy, std::int64_t amount) {
  ConvoyLine& c = convoy_line(house, convoy);
  c.expenses = book_add(c.expenses, amount);
  RouteLine& r = line(house.books.routes, route_towns(house.convoys[convoy]));
  r.expenses = book_add(r.expenses, amount);
}

RouteLine& line(std::vector<RouteLine>& routes, const std::vector<ids::Mkt>& towns) {
  auto it = std::find_if(routes.begin(), routes.end(),
                         [&](const RouteLine& l) { return l.towns == towns; });
  if (it != routes.end()) return *it;
  routes.push_back(RouteLine{towns, 0, 0, 0});
  return routes.back();
}

void shop_month(House& house, ids::Mkt market, std::int64_t sales, std::int64_t hands,
                std::int64_t unpaid) {
  if (!has_branch(house, market)) return;
  BranchMonth& b = house.books.branch_months[market];
  b.sales = book_add(b.sales, sales);
  b.hands = book_add(b.hands, hands);
  b.unpaid = book_add(b.unpaid, unpaid);
}

void close_month(House& house) {
  auto& months = house.books.branch_months;
  std::erase_if(months, [&](const auto& entry) { return !has_branch(house, entry.first); });
  for (const Branch& branch : house.branches) {
    BranchMonth& b = months[branch.market];
    b.months.push_back({b.sales, b.purchases, b.hands, b.unpaid});
    b.sales = b.purchases = b.hands = b.unpaid = 0;
    if (b.months.size() > 12) b.months.erase(b.months.begin(), b.months.end() - 12);
  }
}

bool sold_away(const House& house) {
  return std::any_of(house.books.markets.begin(), house.books.markets.end(),
                     [&](const auto& entry) {
                       return entry.first != house.seat && entry.second.sales > 0;
                     });
}

}  // namespace sim::house::books
