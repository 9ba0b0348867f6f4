#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "derived.hpp"
#include "ledger.hpp"
#include "merchants.hpp"
#include "money_areas/exchange.hpp"
#include "pops/farm.hpp"
#include "state.hpp"

namespace t_ledger {

using sim::holders::HolderKind;
using sim::holders::HolderLayout;
using sim::holders::Holders;
using sim::ids::Area;
using sim::ids::Holder;
using sim::ledger::Accounts;
using sim::ledger::Kind;
using sim::ledger::PairKey;
namespace ledger = sim::ledger;

// Two markets with two classes each (market 1 in money area 1), a home area and one more.
struct Ledger : ::testing::Test {
  HolderLayout layout = HolderLayout::make(2, 0, 2, 2);
  sim::state::State s;
  std::optional<Accounts> none;
  Holder a, b, c;  // three rows of area 0
  Holder far;      // a row of area 1

  Ledger() {
    s.day = 12;
    s.holders = Holders::fixed(layout, {Area{0}, Area{1}});
    s.area_totals.resize(2);
    a = s.holders.push(HolderKind::House, Area{0}, std::nullopt, 0);
    b = s.holders.push(HolderKind::House, Area{0}, std::nullopt, 1);
    c = s.holders.push(HolderKind::Trader, Area{0}, std::nullopt, 4);
    far = s.holders.push(HolderKind::Trader, Area{1}, std::nullopt, 5);
  }
  std::int64_t& coin(Holder h) { return s.holders.coin[h.v]; }
  // Coin placed directly, counted as opening coin so that the books balance.
  void open(Holder h, std::int64_t wen) {
    coin(h) += wen;
    s.area_totals[s.holders.area[h.v].v].opening += wen;
  }
  void end(Holder h) {
    coin(h) = 0;
    ASSERT_TRUE(s.holders.release(h));
  }
};

TEST_F(Ledger, PaymentsMoveWholeWen) {
  open(a, 100);
  struct Case {
    double amount;
    std::int64_t paid, a_after, b_after;
  };
  // Each case starts from a holding 100 and b 0.
  for (Case k : {Case{2.5, 3, 97, 3}, Case{-2.5, -3, 103, -3}, Case{0.4, 0, 100, 0},
                 Case{-0.49999999999999994, 0, 100, 0}, Case{7.0, 7, 93, 7}}) {
    coin(a) = 100;
    coin(b) = 0;
    auto r = ledger::pay_with(s, none, a, b, Kind::Wages, k.amount, false);
    ASSERT_TRUE(r) << k.amount;
    EXPECT_EQ(*r, k.paid) << k.amount;
    EXPECT_EQ(coin(a), k.a_after) << k.amount;
    EXPECT_EQ(coin(b), k.b_after) << k.amount;
  }
}

TEST_F(Ledger, PaymentToItselfMovesAndBooksNothing) {
  open(a, 5);
  std::optional<Accounts> acc{Accounts{}};
  acc->pairs.emplace();
  auto r = ledger::pay_with(s, acc, a, a, Kind::Wages, 1e12, false);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, 0);
  EXPECT_EQ(coin(a), 5);
  EXPECT_TRUE(acc->pairs->empty());
  EXPECT_EQ(acc->by_kind[static_cast<std::size_t>(Kind::Wages)], 0);
}

TEST_F(Ledger, EndedHoldersAreRefused) {
  open(a, 50);
  end(b);
  auto to_ended = ledger::pay_with(s, none, a, b, Kind::Rent, 9.6, false);
  ASSERT_FALSE(to_ended);
  EXPECT_EQ(to_ended.error().message,
            fmt::format("ledger: 10 paid as rent from holder {} to holder {} on day 12: holder {} "
                        "(last a House, record 1) has ended",
                        a.v, b.v, b.v));
  EXPECT_EQ(coin(a), 50);

  end(c);
  auto both = ledger::pay_with(s, none, c, b, Kind::SalesTax, 2, false);
  ASSERT_FALSE(both);
  EXPECT_EQ(both.error().message,
            fmt::format("ledger: 2 paid as salesTax from holder {} to holder {} on day 12: holder "
                        "{} (last a Trader, record 4) has ended",
                        c.v, b.v, c.v));
  // Nothing is refused when nothing would move.
  EXPECT_TRUE(ledger::pay_with(s, none, c, b, Kind::Rent, 0.2, false));
}

TEST_F(Ledger, PaymentAcrossMoneyAreasIsLeftToTheExchange) {
  // Market rows keep no purses, so their payment needs the pool, which area 1 lacks.
  const Holder home_market{0}, far_market{1};
  open(home_market, 50);
  auto r = ledger::pay_with(s, none, home_market, far_market, Kind::Sale, 10, false);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "area 1 has no exchange");
  EXPECT_EQ(coin(home_market), 50);
  EXPECT_EQ(coin(far_market), 0);

  // A merchant pays from a purse opened in the payee's area; with no pool to change its
  // copper, the purse runs below 0 and the copper stays.
  open(a, 50);
  open(far, 50);
  auto paid = ledger::pay_with(s, none, a, far, Kind::Sale, 10, false);
  ASSERT_TRUE(paid) << paid.error().message;
  EXPECT_EQ(*paid, 10);
  auto purse = sim::money_areas::exchange::find_purse(s, a, Area{1});
  ASSERT_TRUE(purse);
  EXPECT_EQ(s.holders.kind[purse->v], HolderKind::Purse);
  EXPECT_EQ(s.holders.area[purse->v], Area{1});
  EXPECT_EQ(s.holders.owner[purse->v], a.v);
  EXPECT_EQ(coin(*purse), -10);
  EXPECT_EQ(coin(a), 50);
  EXPECT_EQ(coin(far), 60);
}

TEST_F(Ledger, PaperClaimsGoWithTheMoney) {
  open(a, 200);
  auto& claims = s.paper_claims;
  claims.add(a, 0, 1, 100, 50);
  claims.add(a, 0, 2, 30, 30);
  claims.add(a, 1, 0, 0, 5);  // worthless: dropped by the walk though nothing is taken
  claims.add(b, 0, 2, 4, 4);
  ASSERT_TRUE(ledger::pay_with(s, none, a, b, Kind::Sale, 60, true));
  const auto& give = claims.by_holder.at(a);
  ASSERT_EQ(give.size(), 1u);
  EXPECT_EQ(give.at({0, 2}), (sim::money_areas::claims::Lot{20, 20}));
  const auto& got = claims.by_holder.at(b);
  EXPECT_EQ(got.at({0, 1}), (sim::money_areas::claims::Lot{100, 50}));
  EXPECT_EQ(got.at({0, 2}), (sim::money_areas::claims::Lot{14, 14}));

  // A negative payment gives from the payee; a share is truncated toward zero.
  claims.by_holder.clear();
  claims.add(b, 0, 1, 10, 3);
  ASSERT_TRUE(ledger::pay_with(s, none, a, b, Kind::Sale, -1, true));
  EXPECT_EQ(claims.by_holder.at(b).at({0, 1}), (sim::money_areas::claims::Lot{7, 2}));
  EXPECT_EQ(claims.by_holder.at(a).at({0, 1}), (sim::money_areas::claims::Lot{3, 1}));

  // The lots stay put when the flag is clear; a giver left with none loses its entry.
  ASSERT_TRUE(ledger::pay_with(s, none, b, a, Kind::Sale, 5, false));
  EXPECT_EQ(claims.by_holder.at(b).at({0, 1}), (sim::money_areas::claims::Lot{7, 2}));
  ASSERT_TRUE(ledger::pay_with(s, none, b, a, Kind::Sale, 5, true));
  EXPECT_FALSE(claims.by_holder.contains(b));
  EXPECT_EQ(claims.by_holder.at(a).at({0, 1}), (sim::money_areas::claims::Lot{10, 3}));
}

TEST_F(Ledger, LotsWithoutAFaceGiveNothing) {
  open(a, 10);
  s.paper_claims.add(a, 0, 1, 8, 0);
  s.paper_claims.add(a, 0, 2, 6, 6);
  ASSERT_TRUE(ledger::pay_with(s, none, a, b, Kind::Sale, 4, true));
  EXPECT_EQ(s.paper_claims.by_holder.at(a).at({0, 1}), (sim::money_areas::claims::Lot{8, 0}));
  EXPECT_EQ(s.paper_claims.by_holder.at(b).at({0, 2}), (sim::money_areas::claims::Lot{4, 4}));
}

TEST_F(Ledger, CreationAndRetirementKeepTheBooksBalanced) {
  open(a, 30);
  open(far, 7);
  EXPECT_EQ(ledger::area_money(s), (std::vector<std::int64_t>{30, 7}));
  EXPECT_EQ(ledger::gaps(s), (std::vector<std::int64_t>{0, 0}));

  EXPECT_EQ(ledger::create(s, none, a, false, 10.4), 10);
  EXPECT_EQ(coin(a), 40);
  EXPECT_EQ(s.area_totals[0].minted, 10);
  EXPECT_EQ(ledger::create(s, none, far, true, 100), 100);
  EXPECT_EQ(s.area_totals[1].paper, 100);
  EXPECT_EQ(ledger::create(s, none, a, false, 0.4), 0);
  EXPECT_EQ(ledger::create(s, none, a, false, -3), 0);
  EXPECT_EQ(ledger::area_money(s), (std::vector<std::int64_t>{40, 107}));
  EXPECT_EQ(ledger::gaps(s), (std::vector<std::int64_t>{0, 0}));

  ASSERT_TRUE(ledger::pay_with(s, none, a, b, Kind::Wages, 15, false));
  EXPECT_EQ(ledger::gaps(s), (std::vector<std::int64_t>{0, 0}));

  // Retiring more than is held leaves the holder below zero; the books still balance.
  EXPECT_EQ(ledger::retire_value(s, none, a, 40), 40);
  EXPECT_EQ(coin(a), -15);
  EXPECT_EQ(s.area_totals[0].retired, 40);
  EXPECT_EQ(ledger::retire_value(s, none, a, 0), 0);
  EXPECT_EQ(ledger::gaps(s), (std::vector<std::int64_t>{0, 0}));
  EXPECT_TRUE(ledger::check(s));

  // retire takes at most the coin that the holder's notes do not make up: 12 of far's
  // 107 are notes.
  s.paper_claims.add(far, 0, 0, 9, 12);
  EXPECT_EQ(ledger::retire(s, none, far, 20), 20);
  EXPECT_EQ(ledger::retire(s, none, far, 2.5), 3);
  EXPECT_EQ(ledger::retire(s, none, far, 1000), 72);
  EXPECT_EQ(coin(far), 12);
  EXPECT_EQ(ledger::retire(s, none, a, 20), 0);  // below zero: nothing to take
  EXPECT_TRUE(ledger::check(s));
}

TEST_F(Ledger, NewMoneyForAnEndedHolderIsStoredAsTheFirstRefusal) {
  end(c);
  EXPECT_EQ(ledger::create(s, none, c, false, 5), 0);
  EXPECT_EQ(ledger::retire_value(s, none, c, 3), 0);
  EXPECT_EQ(coin(c), 0);
  EXPECT_EQ(s.area_totals[0].minted, 0);
  EXPECT_EQ(s.holders.first_refusal,
            fmt::format("new money of 5 refused for holder {}, whose holder has ended", c.v));

  Holders fresh = s.holders;
  fresh.first_refusal.reset();
  s.holders = fresh;
  EXPECT_EQ(ledger::retire_value(s, none, c, 3), 0);
  EXPECT_EQ(s.holders.first_refusal,
            fmt::format("3 retired refused for holder {}, whose holder has ended", c.v));
}

TEST_F(Ledger, CheckReportsTheRefusalBeforeAnyGap) {
  s.area_totals.resize(3);
  open(a, 10);
  s.area_totals[1].opening += 12;  // area 1 lacks 12 wen
  auto gap = ledger::check(s);
  ASSERT_FALSE(gap);
  EXPECT_EQ(gap.error().message, "ledger gap [0, -12, 0] (by money area) on day 12");

  s.holders.refuse("holder 3 (last a House, record 0) would be reused holding 4 coin");
  auto refused = ledger::check(s);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message,
            "ledger: holder 3 (last a House, record 0) would be reused holding 4 coin (refused "
            "on day 12)");
  EXPECT_TRUE(s.holders.first_refusal);  // reported again every day
}

TEST_F(Ledger, TotalsByKindAndPair) {
  open(a, 100);
  std::optional<Accounts> acc{Accounts{}};
  acc->pairs.emplace();
  Holder three{a}, nine{b};
  for (double x : {5.0, 6.0, 7.0}) ASSERT_TRUE(ledger::pay_with(s, acc, three, nine, Kind::Wages, x, false));
  ASSERT_TRUE(ledger::pay_with(s, acc, nine, three, Kind::Rent, 2, false));
  ledger::create(s, acc, nine, false, 4);
  ledger::retire_value(s, acc, three, 1);
  const auto& pairs = *acc->pairs;
  EXPECT_EQ(pairs.at(PairKey{three, nine, Kind::Wages}), (ledger::PairTotal{18, 3}));
  EXPECT_EQ(pairs.at(PairKey{nine, three, Kind::Rent}), (ledger::PairTotal{2, 1}));
  EXPECT_EQ(pairs.at(PairKey{std::nullopt, nine, Kind::Mint}), (ledger::PairTotal{4, 1}));
  EXPECT_EQ(pairs.at(PairKey{three, std::nullopt, Kind::Retired}), (ledger::PairTotal{1, 1}));
  // The outside of the books sorts first.
  EXPECT_EQ(std::get<0>(pairs.begin()->first), std::nullopt);
  EXPECT_EQ(acc->by_kind[static_cast<std::size_t>(Kind::Wages)], 18);
  EXPECT_EQ(acc->by_kind[static_cast<std::size_t>(Kind::Mint)], 4);
  EXPECT_EQ(acc->by_kind[static_cast<std::size_t>(Kind::Retired)], 1);

  // Without pairs only the kinds are totalled.
  std::optional<Accounts> kinds_only{Accounts{}};
  ASSERT_TRUE(ledger::pay_with(s, kinds_only, three, nine, Kind::Wages, 5, false));
  EXPECT_FALSE(kinds_only->pairs);
  EXPECT_EQ(kinds_only->by_kind[static_cast<std::size_t>(Kind::Wages)], 5);
}

TEST_F(Ledger, GuildPaymentsCountForAnAgentsOwnEstate) {
  auto& m = s.merchants;
  auto slot = m.agents.alloc();
  Holder estate = s.holders.push(HolderKind::Agent, Area{0}, std::nullopt, slot.slot);
  Holder other = s.holders.push(HolderKind::Agent, Area{0}, std::nullopt, slot.slot);
  m.operating_gain.assign(1, 0.0);
  m.estate_holder.assign(1, estate.v);
  open(a, 100);
  // Accounts are absent: the payment still informs the merchants.
  ASSERT_TRUE(ledger::pay_with(s, none, a, estate, Kind::Guild, 12, false));
  ASSERT_TRUE(ledger::pay_with(s, none, a, estate, Kind::Wages, 30, false));
  ASSERT_TRUE(ledger::pay_with(s, none, a, other, Kind::Guild, 5, false));
  EXPECT_EQ(m.operating_gain[0], 12.0);
  sim::merchants::operating_gain(s, estate, -2.5);
  EXPECT_EQ(m.operating_gain[0], 9.5);
  m.agents.release(sim::ids::Id{slot.slot, slot.generation});
  sim::merchants::operating_gain(s, estate, 1);
  EXPECT_EQ(m.operating_gain[0], 9.5);
}

TEST(Distribute, LargestRemainders) {
  struct Case {
    std::int64_t total;
    std::vector<double> weights;
    std::vector<std::int64_t> want;
  };
  const std::vector<Case> cases{
      {10, {1, 1, 1}, {4, 3, 3}},
      {5, {0.5, 0.25, 0.25}, {3, 1, 1}},
      {7, {2, 0, 1}, {5, 0, 2}},
      {0, {1, 2}, {0, 0}},
      {-3, {1, 2}, {0, 0}},
      {10, {0, 0}, {0, 0}},
      {10, {}, {}},
      {10, {1, -1}, {0, 0}},
      {2, {1, 1, 1}, {1, 1, 0}},
      {100, {1, 2, 3, 4}, {10, 20, 30, 40}},
      {1, {0.1, 0.3, 0.6}, {0, 0, 1}},
      {4, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 0, 0}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(ledger::distribute(k.total, k.weights), k.want) << k.total;
  }
}

TEST(Distribute, SplitCoinKeepsTheSign) {
  EXPECT_EQ(sim::pops::farm::split_coin(7, {2, 1}), (std::array<std::int64_t, 2>{5, 2}));
  EXPECT_EQ(sim::pops::farm::split_coin(-7, {2, 1}), (std::array<std::int64_t, 2>{-5, -2}));
  EXPECT_EQ(sim::pops::farm::split_coin(0, {2, 1}), (std::array<std::int64_t, 2>{0, 0}));
}

TEST(KindNames, AsInBooks) {
  EXPECT_STREQ(ledger::name(Kind::Casting), "casting");
  EXPECT_STREQ(ledger::name(Kind::SalesTax), "salesTax");
  EXPECT_STREQ(ledger::name(Kind::DepositInterest), "depositInterest");
  EXPECT_STREQ(ledger::name(Kind::BoMai), "boMai");
  EXPECT_STREQ(ledger::name(Kind::Paper), "paper");
  EXPECT_STREQ(ledger::name(Kind::Guild), "guild");
  EXPECT_STREQ(ledger::name(Kind::Rank), "rank");
  EXPECT_EQ(static_cast<int>(Kind::Rank), 57);
  EXPECT_EQ(ledger::all_kinds()[44], Kind::Retired);
}

// Stands in for the derived record: the two members that keyed work reads.
struct Rec {
  std::optional<Accounts> accounts;
  std::optional<std::string> tag;
};

TEST(Tags, KeyedWorkRestoresTheTagWhateverItReturns) {
  Rec rec;
  rec.accounts.emplace();
  rec.accounts->book.emplace();
  auto& book = *rec.accounts->book;
  const std::uint32_t outer = book.tag_id("head:outer");
  rec.accounts->current_tag = outer;
  rec.tag = "outer";
  sim::Result<std::int64_t> r = ledger::keyed(rec, "event:storm", [&]() -> sim::Result<std::int64_t> {
    EXPECT_EQ(rec.tag, "event:storm");
    EXPECT_EQ(book.tags.at(rec.accounts->current_tag), "event:storm");
    return sim::err("the storm failed");
  });
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the storm failed");
  EXPECT_EQ(rec.accounts->current_tag, outer);
  EXPECT_EQ(rec.tag, "outer");

  // An empty text is no tag, and the book is not asked.
  const std::size_t interned = book.tags.size();
  int got = ledger::keyed(rec, "", [&] { return static_cast<int>(rec.accounts->current_tag); });
  EXPECT_EQ(got, 0);
  EXPECT_EQ(book.tags.size(), interned);

  // Without accounts only the text changes.
  Rec bare;
  ledger::keyed(bare, "tax:broker", [&] { EXPECT_EQ(bare.tag, "tax:broker"); });
  EXPECT_FALSE(bare.tag);
  EXPECT_FALSE(bare.accounts);
}

TEST(Tags, KeyedOnTheDerivedRecord) {
  sim::derived::Derived d = sim::derived::Derived::make_default();
  d.accounts.emplace();
  d.accounts->book.emplace();
  std::uint32_t inside = 0;
  auto r = ledger::keyed(d, "penalty:capped_grain", [&]() -> sim::Status {
    inside = d.accounts->current_tag;
    return {};
  });
  EXPECT_TRUE(r);
  EXPECT_EQ(d.accounts->book->tags.at(inside), "penalty:capped_grain");
  EXPECT_EQ(d.accounts->current_tag, 0u);
  EXPECT_FALSE(d.tag);
}

TEST(Tags, TagWith) {
  std::optional<Accounts> acc;
  EXPECT_EQ(ledger::tag_with(acc), 0u);
  acc.emplace();
  acc->current_tag = 7;
  EXPECT_EQ(ledger::tag_with(acc), 0u);
  EXPECT_EQ(acc->current_tag, 7u);  // no book: unchanged

  acc->book.emplace();
  acc->book->tag_id("first");
  EXPECT_EQ(ledger::tag_with(acc), 7u);
  EXPECT_EQ(acc->book->tags.at(acc->current_tag), "head:gongshi");
  const std::uint32_t id = acc->current_tag;
  EXPECT_EQ(ledger::tag_with(acc), id);
  EXPECT_EQ(acc->current_tag, id);  // interned once
}

// A flow book built over the fixed rows: market and class rows at their own places, the
// singles at a "state" place, house 0 known by its row.
struct Posting : Ledger {
  std::optional<Accounts> acc{Accounts{}};
  sim::run::accounts::Book* book = nullptr;
  std::uint32_t market0 = 0, market1 = 0, state_place = 0, farm0 = 0;

  Posting() {
    acc->book.emplace();
    book = &*acc->book;
    auto& k = *book;
    k.booking = 1;
    k.source_place = k.place("made", "mint");
    k.paper_source_place = k.place("made", "paper");
    k.sink_place = k.place("used", "retired");
    k.default_place = k.place("other", "");
    k.house_place = k.place("houses", "");
    k.regional_place = k.place("traders", "");
    market0 = k.place("market", "M0");
    market1 = k.place("market", "M1");
    farm0 = k.place("farmers", "M0");
    state_place = k.place("state", "");
    k.holder_places = {market0, market1, farm0, k.default_place, k.default_place, k.default_place};
    while (k.holder_places.size() < layout.area_base) k.holder_places.push_back(state_place);
    k.first_class_holder = layout.class_base;
    k.holders_per_market = layout.classes;
    k.farm_class_offset = 0;
    k.farm_parts = {std::array<double, 2>{3, 1}, std::nullopt};
    k.market_names = {"M0", "M1"};
    k.house_of_holder[a.v] = 0;
    k.journal.emplace();
  }
  std::int64_t flow(std::uint32_t from, std::uint32_t to, Kind kind) {
    auto it = book->coin_flows.find({from, to, kind});
    return it == book->coin_flows.end() ? 0 : it->second;
  }
};

TEST_F(Posting, CoinFlowsByPlace) {
  const Holder treasury{layout.treasury};
  ledger::create(s, acc, treasury, false, 40);
  ledger::create(s, acc, treasury, true, 5);
  ASSERT_TRUE(ledger::pay_with(s, acc, treasury, Holder{0}, Kind::StatePay, 8, false));
  ledger::retire_value(s, acc, Holder{0}, 3);
  EXPECT_EQ(flow(book->source_place, state_place, Kind::Mint), 40);
  EXPECT_EQ(flow(book->paper_source_place, state_place, Kind::Paper), 5);
  EXPECT_EQ(flow(state_place, market0, Kind::StatePay), 8);
  EXPECT_EQ(flow(market0, book->sink_place, Kind::Retired), 3);
  EXPECT_TRUE(book->tagged_coin_flows.empty());
  // By the sides of the places, untagged, at the current stage.
  const std::uint32_t made = book->place_kinds[book->source_place];
  const std::uint32_t state = book->place_kinds[state_place];
  EXPECT_EQ(book->kind_coin_flows.at({made, state, Kind::Mint, 0, 0}), 40);

  // Nothing is posted while the book is switched off, though the kinds are still totalled.
  book->booking = 0;
  ASSERT_TRUE(ledger::pay_with(s, acc, treasury, Holder{0}, Kind::StatePay, 2, false));
  EXPECT_EQ(flow(state_place, market0, Kind::StatePay), 8);
  EXPECT_EQ(acc->by_kind[static_cast<std::size_t>(Kind::StatePay)], 10);
}

TEST_F(Posting, TaggedAndStagedFlows) {
  open(Holder{0}, 50);
  book->run_mark = 2;
  sim::Result<std::int64_t> r = [&] {
    std::uint32_t previous = ledger::tag_with(acc);
    auto out = ledger::pay_with(s, acc, Holder{0}, c, Kind::Salary, 6, false);
    acc->current_tag = previous;
    return out;
  }();
  ASSERT_TRUE(r);
  const std::uint32_t tag = book->tag_id("head:gongshi");
  EXPECT_EQ(acc->current_tag, 0u);
  // c is a trader opened after the book was built, at the regional traders' place.
  EXPECT_EQ(book->tagged_coin_flows.at({market0, book->regional_place, Kind::Salary, tag}), 6);
  EXPECT_EQ(book->kind_coin_flows.at({book->place_kinds[market0],
                                      book->place_kinds[book->regional_place], Kind::Salary, tag,
                                      2}),
            6);
}

TEST_F(Posting, HouseFlowsAndJournal) {
  open(a, 50);
  // b is a house row the book was not built with: its house is its record.
  ASSERT_TRUE(ledger::pay_with(s, acc, a, b, Kind::HouseDeal, 9, false));
  ASSERT_TRUE(ledger::pay_with(s, acc, a, Holder{0}, Kind::Purchase, 4, false));
  const std::uint32_t place_a = book->coin_place(s.holders, a.v);
  const std::uint32_t place_b = book->coin_place(s.holders, b.v);
  EXPECT_EQ(place_b, book->house_place);
  EXPECT_EQ(book->house_coin.at({0, place_b, 2, 1, Kind::HouseDeal}), 9);
  EXPECT_EQ(book->house_coin.at({1, place_a, 1, 0, Kind::HouseDeal}), 9);
  EXPECT_EQ(book->house_coin.at({0, market0, 0, 1, Kind::Purchase}), 4);
  ASSERT_EQ(book->journal->size(), 3u);
  EXPECT_EQ((*book->journal)[1],
            (sim::run::accounts::CoinEntry{9, 1, place_a, 1, 0, Kind::HouseDeal}));

  // A house's purse opened later books for its house through its owner.
  Holder purse = s.holders.push(HolderKind::Purse, Area{0}, a.v, 0);
  ASSERT_TRUE(ledger::pay_with(s, acc, Holder{0}, purse, Kind::Sale, 5, false));
  EXPECT_EQ(book->house_coin.at({0, market0, 0, 0, Kind::Sale}), 5);
}

TEST_F(Posting, FarmCoinOfAMarketsFarmingClass) {
  const Holder farmers0{layout.class_base};       // market 0, class 0: farm parts 3 : 1
  const Holder farmers1{layout.class_base + 2};   // market 1, class 0: no farm entry
  const Holder other0{layout.class_base + 1};     // market 0, class 1
  open(Holder{0}, 100);
  ASSERT_TRUE(ledger::pay_with(s, acc, Holder{0}, farmers0, Kind::Sale, 10, false));
  ASSERT_TRUE(ledger::pay_with(s, acc, farmers0, other0, Kind::Wages, 4, false));
  ASSERT_TRUE(ledger::pay_with(s, acc, Holder{0}, other0, Kind::Wages, 4, false));
  ASSERT_TRUE(ledger::create(s, acc, farmers1, false, 4));
  ASSERT_EQ(book->farm_years.size(), 1u);
  const auto& parts = book->farm_years.at("M0");
  EXPECT_EQ(parts[0].coin_received.at("sale"), 8);
  EXPECT_EQ(parts[1].coin_received.at("sale"), 2);
  EXPECT_EQ(parts[0].coin_paid.at("wages"), 3);
  EXPECT_EQ(parts[1].coin_paid.at("wages"), 1);
  EXPECT_EQ(parts[0].coin_received.size(), 1u);
}

TEST_F(Posting, CoinOfAnotherAreaAtANamelessPlace) {
  const std::uint32_t purse = layout.area_base + 3;  // the treasury's purse in area 1
  book->holder_places.push_back(book->default_place);
  while (book->holder_places.size() <= purse) book->holder_places.push_back(book->default_place);
  ledger::create(s, acc, Holder{purse}, false, 6);
  const std::uint32_t area1 = book->place_index.at({"other", "area 1"});
  EXPECT_EQ(flow(book->source_place, area1, Kind::Mint), 6);
  // Holder 1 (market 1, area 1) has a named place and keeps it.
  ledger::create(s, acc, Holder{1}, false, 2);
  EXPECT_EQ(flow(book->source_place, market1, Kind::Mint), 2);
}

}  // namespace t_ledger