// The flow book: places and their holdings, where holders are placed, goods in kind with
// their own sides, trades and output, and that a book switched off records nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/numtext.hpp"
#include "holders.hpp"
#include "ledger.hpp"
#include "run/accounts.hpp"

namespace t_run_book {

using sim::holders::HolderKind;
using sim::ledger::Kind;
using sim::run::accounts::Book;
using sim::run::accounts::Side;

constexpr std::uint32_t kWheat = 0, kSilk = 1, kTea = 2, kGrain = 3;
constexpr Side holder(std::uint32_t h) { return Side{0, h}; }
constexpr Side kState{1, 0};

// Two markets with three classes each (farmers, townsfolk, gentry), a house, the treasury
// and a merchant. Wheat is grain; silk is kept in store by households; tea is a depot good.
struct Made {
  Book b;
  // Holder rows: 0, 1 the markets; 2-4 the classes of M0, 5-7 of M1; then these.
  static constexpr std::uint32_t kHouse = 8, kTreasury = 9, kMerchant = 10;

  Made() {
    b.booking = 1;
    b.market_names = {"M0", "M1"};
    b.household_kinds = {"farmers", "townsfolk", "gentry"};
    b.goods_count = 3;
    b.grain_goods = {1, 0, 0};
    b.staple_grain = {kWheat, kWheat};
    b.prices = {2, 10, 5, 3, 12, 6};
    b.stock_goods = {0, 1, 0};
    b.depot_goods = {0, 0, 1};
    b.depot_group = {4};
    b.first_class_holder = 2;
    b.holders_per_market = 3;
    b.farm_class_offset = 0;
    b.rent_holder_offset = 2;
    b.office_land_holder_offset = 1;
    b.default_place = b.place("other", "");
    b.house_place = b.place("houses", "");
    for (const char* m : {"M0", "M1"}) b.holder_places.push_back(b.place("market", m));
    for (const char* m : {"M0", "M1"})
      for (const auto& k : b.household_kinds) b.holder_places.push_back(b.place(k, m));
    b.holder_places.push_back(b.house_place);
    b.holder_places.push_back(b.place("treasury", ""));
    b.holder_places.push_back(b.place("merchants", ""));
    b.house_of_holder[kHouse] = 0;
  }

  std::string place_text(std::uint32_t p) const {
    return fmt::format("{}/{}", b.places[p].first, b.places[p].second);
  }
  // Every goods flow as "good from to label qty value", sorted.
  std::vector<std::string> flows() const {
    std::vector<std::string> out;
    for (const auto& [k, a] : b.flows) {
      const auto& [good, from, to, what] = k;
      out.push_back(fmt::format("{} {} {} {} {} {}", good, place_text(from), place_text(to),
                                b.whats[what], sim::msg_float(a.qty), sim::msg_float(a.value)));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // Every net change as "good holding millionths", the holding's tab shown as '|'.
  std::vector<std::string> nets() const {
    std::vector<std::string> out;
    for (const auto& [k, q] : b.net) {
      std::string h = b.holdings[k.second];
      for (char& c : h)
        if (c == '\t') c = '|';
      out.push_back(fmt::format("{} {} {}", k.first, h, q));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  bool nothing_booked() const {
    return b.flows.empty() && b.net.empty() && b.house_flows.empty() && b.depot_tally.empty();
  }
};
struct Flows : ::testing::Test, Made {};

TEST_F(Flows, PlacesAreInternedWithTheirHoldings) {
  struct Case {
    const char* kind;
    const char* name;
    std::optional<std::string> holding;
  };
  const Case cases[] = {
      {"market", "M0", "province\tM0"},      {"townsfolk", "M1", "province\tM1"},
      {"abroad", "Farland", "abroad\tFarland"}, {"houses", "", "houses\t"},
      {"merchants", "x", "merchants\t"},      {"border traders", "", "border traders\t"},
      {"foreign traders", "", "foreign traders\t"},
      {"treasury", "", "state\t"},            {"paper office", "area 2", "state\t"},
      {"changping", "", "state\t"},           {"lost in store", "M0", std::nullopt},
      {"other", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::uint32_t p = b.place(c.kind, c.name);
    EXPECT_EQ(b.place(c.kind, c.name), p) << c.kind;
    ASSERT_EQ(b.place_holdings.size(), b.places.size());
    const auto& h = b.place_holdings[p];
    EXPECT_EQ(h ? std::optional(b.holdings[*h]) : std::nullopt, c.holding) << c.kind;
    EXPECT_EQ(b.place_kind_names[b.place_kinds[p]], c.kind);
  }
  // The province's market and its classes share one holding; no second is made.
  EXPECT_EQ(b.place_holdings[b.holder_places[0]], b.place_holdings[b.holder_places[2]]);
  EXPECT_EQ(std::count(b.holdings.begin(), b.holdings.end(), "state\t"), 1);

  // Tags: 0 is none; others are handed out in order of first use, also while off.
  b.booking = 0;
  EXPECT_EQ(b.tag_id(""), 0u);
  const std::uint32_t t = b.tag_id("penalty:capped_grain");
  EXPECT_EQ(t, 1u);
  EXPECT_EQ(b.tag_id("neutral:state"), 2u);
  EXPECT_EQ(b.tag_id("penalty:capped_grain"), t);
}

TEST_F(Flows, HoldersOpenedLaterTakePlacesByTheirKind) {
  b.area_office_place = b.place("area office", "");
  b.pawn_office_place = b.place("pawn office", "");
  b.marked_trader_place = b.place("border traders", "");
  b.regional_place = b.place("regional", "");
  b.fayun_place = b.place("fayun", "");
  // Rows noted after the build: (kind, record or owner, trader mark) from row 11 on.
  struct Row {
    HolderKind kind;
    std::uint32_t record;
    std::uint8_t mark;
    std::uint32_t expected;
  };
  const std::uint32_t house = b.house_place;
  const Row rows[] = {
      {HolderKind::AreaOffice, 0, 0, b.area_office_place},  // 11
      {HolderKind::PawnOffice, 0, 0, b.pawn_office_place},  // 12
      {HolderKind::Trader, 0, 1, b.marked_trader_place},    // 13
      {HolderKind::Trader, 0, 0, b.regional_place},         // 14
      {HolderKind::Pawnshop, 3, 0, house},                  // 15
      {HolderKind::Purse, 16, 0, house},                    // 16: its own owner
      {HolderKind::Purse, kMerchant, 0, b.holder_places[kMerchant]},  // 17
      {HolderKind::KinPurse, 17, 0, b.holder_places[kMerchant]},      // 18: purse of a purse
      {HolderKind::Purse, 99, 0, house},                    // 19: owner beyond the rows
      {HolderKind::Fayun, 0, 0, b.fayun_place},             // 20
      {HolderKind::Regional, 0, 0, b.regional_place},       // 21
      {HolderKind::Venture, 0, 0, b.default_place},         // 22
  };
  b.holder_kinds.assign(11, 0);
  b.holder_records.assign(11, 0);
  b.trader_marks.assign(11, 0);
  for (const Row& r : rows) {
    b.holder_kinds.push_back(static_cast<std::uint8_t>(r.kind));
    b.holder_records.push_back(r.record);
    b.trader_marks.push_back(r.mark);
  }
  for (std::size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(b.holder_place(static_cast<std::uint32_t>(11 + i)), rows[i].expected) << 11 + i;
  EXPECT_EQ(b.holder_place(400), b.default_place) << "never noted";
  EXPECT_EQ(b.holder_place(kTreasury), b.holder_places[kTreasury]) << "built with the book";
  // A fixed side resolves to its own kind of place, named by the booking.
  EXPECT_EQ(place_text(b.side(Side{5, 0}, "M1")), "used/M1");
  EXPECT_EQ(place_text(b.side(Side{9, kTreasury}, "M1")), "treasury/") << "unknown: a holder";
}

TEST_F(Flows, AHoldersHouseIsFoundThroughAtMostTwoOwners) {
  // 11: a purse of the house row; 12: a kin purse of that purse; 13: a purse of 12.
  b.holder_kinds.assign(11, 0);
  b.holder_records.assign(11, 0);
  for (std::uint32_t owner : {kHouse, 11u, 12u}) {
    b.holder_kinds.push_back(static_cast<std::uint8_t>(
        owner == 11 ? HolderKind::KinPurse : HolderKind::Purse));
    b.holder_records.push_back(owner);
  }
  EXPECT_EQ(b.house_of(kHouse), 0u);
  EXPECT_EQ(b.house_of(11), 0u);
  EXPECT_EQ(b.house_of(12), 0u);
  EXPECT_EQ(b.house_of(13), std::nullopt) << "three steps from the house";
  EXPECT_EQ(b.house_of(kMerchant), std::nullopt);
}

TEST_F(Flows, GoodsInKindBySides) {
  struct Case {
    const char* label;
    Side from, to;
    std::optional<std::uint32_t> good;
    std::int64_t qty;
    std::optional<std::uint32_t> market;
    std::vector<std::string> flows;
    std::vector<std::string> nets;
  };
  const Case cases[] = {
      {"fed", holder(2), holder(3), std::nullopt, 2'500'000, 0,
       {"3 farmers and gentry/M0 feed/M0 fed 2.5 5"},
       {"3 province|M0 -2500000"}},
      {"fed", holder(2), holder(3), std::nullopt, 2'500'000, std::nullopt,
       {"3 farmers and gentry/ feed/ fed 2.5 0"},
       {}},
      {"rotted", holder(5), holder(5), kSilk, 1'000'000, 1,
       {"3 farmers and gentry/M1 lost in store/M1 rotted 1 3"},
       {"3 province|M1 -1000000"}},
      {"eaten from rent grain", holder(4), kState, std::nullopt, 2'000'000, 0,
       {"3 gentry/M0 used by gentry/M0 eaten from rent grain 2 4"},
       {"3 province|M0 -2000000"}},
      {"issued in kind", holder(kTreasury), holder(kMerchant), std::nullopt, 1'000'000, 1,
       {"3 state/ used by merchants/M1 issued in kind 1 3"},
       {"3 state| -1000000"}},
      {"issued in kind", holder(kTreasury), kState, std::nullopt, 1'000'000, 1,
       {"3 state/ used by /M1 issued in kind 1 3"},
       {"3 state| -1000000"}},
      // With a good it is an ordinary flow; the state counts its grain as one.
      {"issued in kind", holder(kTreasury), holder(kMerchant), kWheat, 1'000'000, 1,
       {"0 treasury/ merchants/ issued in kind 1 3"},
       {"0 merchants| 1000000", "3 state| -1000000"}},
      {"clothing worn out", holder(3), kState, kSilk, 500'000, 0,
       {"1 townsfolk/M0 used by townsfolk/M0 clothing worn out 0.5 5"},
       {"1 province|M0 -500000"}},
      // Without a good the row does not apply: grain between the two sides.
      {"eaten from own store", holder(3), holder(kMerchant), std::nullopt, 1'000'000, 1,
       {"3 townsfolk/M0 merchants/ eaten from own store 1 3"},
       {"3 merchants| 1000000", "3 province|M0 -1000000"}},
      {"confiscated", holder(kMerchant), kState, kTea, 2'000'000, 0,
       {"2 merchants/ state/M0 confiscated 2 10"},
       {"2 merchants| -2000000", "2 state| 2000000"}},
      {"rent", holder(2), holder(4), kWheat, 1'000'000, 0, {}, {}},
      {"confiscated", holder(kMerchant), kState, kTea, 0, 0, {}, {}},
      {"confiscated", holder(kMerchant), kState, kTea, -5, 0, {}, {}},
      // A good outside the price table is worth nothing.
      {"tribute", kState, holder(1), 7u, 1'000'000, 1,
       {"7 state/M1 market/M1 tribute 1 0"},
       {"7 province|M1 1000000", "7 state| -1000000"}},
  };
  for (const Case& c : cases) {
    Made f;
    f.b.in_kind(c.label, c.from, c.to, c.good, c.qty, c.market);
    EXPECT_EQ(f.flows(), c.flows) << c.label;
    EXPECT_EQ(f.nets(), c.nets) << c.label;
    EXPECT_TRUE(f.b.house_flows.empty()) << c.label;
  }
}

TEST_F(Flows, GoodsInKindSeenFromTheHouses) {
  b.journal.emplace();
  b.in_kind("sold between houses by letter", holder(kHouse), holder(kMerchant), kSilk,
            3'000'000, 1);
  b.in_kind("sold by the state's depot", kState, holder(kHouse), kTea, 1'500'000, 0);
  const std::uint32_t house = b.house_place;
  const std::uint32_t merchant = b.holder_places[kMerchant];
  const std::uint32_t letter = b.what_index.at("sold between houses by letter");
  const std::uint32_t depot = b.what_index.at("sold by the state's depot");
  const std::uint32_t state_m0 = b.place_index.at({"state", "M0"});
  using Amount = sim::run::accounts::Amount;
  EXPECT_EQ(b.house_flows.at({0, kSilk, 1, merchant, 0, letter}), (Amount{3, 36}));
  EXPECT_EQ(b.house_flows.at({0, kTea, 0, state_m0, 0, depot}), (Amount{1.5, 7.5}));
  ASSERT_EQ(b.journal->size(), 2u);
  EXPECT_EQ((*b.journal)[1],
            (sim::run::accounts::GoodsEntry{1.5, 7.5, 0, kTea, state_m0, 0, 0, depot}));
  // The depot's sales of depot goods are also tallied by the market's depot group.
  EXPECT_DOUBLE_EQ(b.depot_tally.at({4, "depot"}), 1.5);
  EXPECT_EQ(b.net.at({kTea, *b.place_holdings[house]}), 1'500'000);
}

TEST_F(Flows, TradesAtAMarket) {
  struct Case {
    Side party;
    std::uint32_t market, good;
    std::int64_t qty, coin;
    Kind kind;
    std::vector<std::string> flows;
    std::vector<std::string> nets;
  };
  const Case cases[] = {
      {holder(kMerchant), 0, kTea, 2'500'000, 40, Kind::Sale,
       {"2 merchants/ market/M0 sold (sale) 2.5 40"},
       {"2 merchants| -2500000", "2 province|M0 2500000"}},
      {holder(kMerchant), 1, kSilk, -1'000'000, 12, Kind::Purchase,
       {"1 market/M1 merchants/ bought (purchase) 1 12"},
       {"1 merchants| 1000000", "1 province|M1 -1000000"}},
      // Households keep what they buy only under "purchase" and only goods kept in store.
      {holder(3), 0, kSilk, -1'000'000, 10, Kind::Purchase,
       {"1 market/M0 townsfolk/M0 bought (purchase) 1 10"},
       {"1 province|M0 0"}},
      {holder(3), 0, kTea, -1'000'000, 5, Kind::Purchase,
       {"2 market/M0 townsfolk/M0 bought (purchase) 1 5"},
       {"2 province|M0 -1000000"}},
      {holder(6), 1, kSilk, -2'000'000, 24, Kind::Sale,
       {"1 market/M1 townsfolk/M1 bought (sale) 2 24"},
       {"1 province|M1 -2000000"}},
      {holder(kMerchant), 0, kTea, 0, 0, Kind::Sale, {}, {}},
  };
  for (const Case& c : cases) {
    Made f;
    f.b.trade(c.market, c.party, c.good, c.qty, c.coin, c.kind);
    EXPECT_EQ(f.flows(), c.flows) << c.qty;
    EXPECT_EQ(f.nets(), c.nets) << c.qty;
  }
  // Sales of depot goods are tallied by depot group and by the seller's kind and label.
  b.trade(0, holder(kMerchant), kTea, 2'500'000, 40, Kind::Sale);
  b.trade(1, holder(kMerchant), kTea, 1'000'000, 18, Kind::Sale);
  b.trade(0, holder(kMerchant), kSilk, 1'000'000, 18, Kind::Sale);
  EXPECT_DOUBLE_EQ(b.depot_tally.at({4, "merchants sold (sale)"}), 2.5);
  EXPECT_DOUBLE_EQ(b.depot_tally.at({0, "merchants sold (sale)"}), 1.0) << "beyond the list";
  EXPECT_EQ(b.depot_tally.size(), 2u);
  // A house trading sees the market as its counterpart.
  b.trade(1, holder(kHouse), kSilk, -1'000'000, 11, Kind::Purchase);
  const std::uint32_t bought = b.what_index.at("bought (purchase)");
  EXPECT_EQ(b.house_flows.at({0, kSilk, 0, b.holder_places[1], 0, bought}),
            (sim::run::accounts::Amount{1, 11}));
}

TEST_F(Flows, OutputAndWhatIsTakenAtOnce) {
  b.output(1, 0, kWheat, 10'000'000, 2'000'000, 0, 1'000'000, 500'000);
  EXPECT_EQ(flows(), (std::vector<std::string>{
                         "0 farmers/M1 gentry/M1 rent in kind 1 3",
                         "0 farmers/M1 state/ two-tax in kind 2 6",
                         "0 farmers/M1 townsfolk/M1 office land's rent 0.5 1.5",
                         "0 made/M1 farmers/M1 output 10 30",
                     }));
  // Rent changes no holding; the state counts its grain as one.
  EXPECT_EQ(nets(), (std::vector<std::string>{"0 province|M1 8000000", "3 state| 2000000"}));

  Made silk;
  silk.b.output(0, 1, kSilk, 4'000'000, 0, 1'000'000, 0, 0);
  EXPECT_EQ(silk.flows(), (std::vector<std::string>{
                              "1 made/M0 townsfolk/M0 output 4 40",
                              "1 townsfolk/M0 state/ hemai silk delivered 1 10",
                          }));
  EXPECT_EQ(silk.nets(), (std::vector<std::string>{"1 province|M0 3000000", "1 state| 1000000"}));

  Made none;
  none.b.output(0, 1, kSilk, 0, 1'000'000, 0, 0, 0);
  EXPECT_TRUE(none.nothing_booked());
}

TEST_F(Flows, NothingIsBookedWhileSwitchedOff) {
  b.booking = 0;
  b.in_kind("confiscated", holder(kMerchant), kState, kTea, 2'000'000, 0);
  b.in_kind("fed", holder(2), holder(3), std::nullopt, 2'500'000, 0);
  b.in_kind("sold by the state's depot", kState, holder(kHouse), kTea, 1'500'000, 0);
  b.trade(0, holder(kMerchant), kTea, 2'500'000, 40, Kind::Sale);
  b.output(1, 0, kWheat, 10'000'000, 2'000'000, 0, 1'000'000, 500'000);
  EXPECT_TRUE(nothing_booked());
  EXPECT_TRUE(b.whats.empty());
}

}  // namespace t_run_book
