#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../money_areas/fixture.hpp"
#include "derived.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "money_areas.hpp"
#include "money_areas/claims.hpp"
#include "money_areas/paper.hpp"
#include "state.hpp"

namespace t_paper_paper {

using sim::ids::Area;
using sim::holders::HolderKind;
using sim::ids::Holder;
using sim::money_areas::AreaMoney;
using sim::money_areas::MoneyCfg;
using sim::money_areas::Term;
using sim::money_areas::claims::Held;
namespace paper = sim::money_areas::paper;
namespace claims = sim::money_areas::claims;

// Area 1 issues notes; terms of 3 years, 3 outstanding, the last (5) in 1020.
constexpr const char* kEra = R"({"money": {"unit": "strings"}, "areas": [{"id": "copper"},
  {"id": "iron", "money": {"coin": 1, "paper": 1},
   "paper": {"name": {"zh": "交子", "en": "Notes"}, "office": ["务", "office"], "seat": "x",
             "termIssue": 2, "termReserve": 1, "termYears": 3, "termsOut": 3,
             "lastTerm": {"term": 5, "year": 1020}, "renewal": {"charge": 0.1}}},
  {"id": "two"}]})";

struct Paper : t_money_areas_fixture::MoneyGame, ::testing::Test {
  MoneyCfg cfg;
  Paper() {
    w.era = boost::json::parse(kEra).as_object();
    w.start_year = 1022;
    auto parsed = MoneyCfg::parse(w);
    EXPECT_TRUE(parsed) << parsed.error().message;
    if (parsed) cfg = *parsed;
  }
  // Opens area 1 with an opening stock of `stock` wen held by its market.
  AreaMoney& open_iron(std::int64_t stock) {
    give(market(0), stock);
    give(market(1), stock);
    s.money.areas[1] = paper::open_area(w, cfg, s, one, static_cast<double>(stock));
    return *s.money.area(one);
  }
  AreaMoney& iron() { return *s.money.area(one); }
  // A lot handed out by the treasury purse, as an issue and a payment would leave it.
  void hold(Holder h, std::int32_t term, std::int64_t face, std::int64_t value) {
    give(h, value);
    const auto k = claims::key(one, term);
    s.paper_claims.add(h, k.first, k.second, face, value);
  }
  std::vector<Held> lots(std::int32_t term) { return s.paper_claims.of(one, term); }
};

TEST_F(Paper, OpeningSplitsTheNotesOverTheTermsOlderFirst) {
  const AreaMoney& a = open_iron(20);  // 10 of face at scale 0.01
  EXPECT_EQ(a.outstanding, 10);
  EXPECT_EQ(a.terms, (std::vector<Term>{{3, 1014, 4}, {4, 1017, 3}, {5, 1020, 3}}));
  EXPECT_EQ(a.next_term, 6);
  EXPECT_EQ(a.next_issue_day, 360);
  EXPECT_TRUE(s.paper_claims.by_holder.empty());
}

TEST(PaperClaims, RemovingFaceGivesUpItsShareOfTheCoin) {
  struct Case {
    std::int64_t face, value, removed, coin_out;
    bool gone;
    std::int64_t face_left, value_left;
  };
  const Case cases[] = {
      {3, 10, 3, 10, true, 0, 0},
      {3, 10, 1, 3, false, 2, 7},
      // A lot whose face truncated to nothing gives up all its coin and goes.
      {0, 5, 0, 5, true, 0, 0},
  };
  for (const Case& c : cases) {
    sim::state::State s;
    s.paper_claims.add(Holder{4}, 1, 2, c.face, c.value);
    s.paper_claims.add(Holder{4}, 1, 3, 1, 1);
    EXPECT_EQ(s.paper_claims.remove_face(Holder{4}, Area{1}, 2, c.removed), c.coin_out);
    const auto held = s.paper_claims.of(Area{1}, 2);
    if (c.gone) {
      EXPECT_TRUE(held.empty());
    } else {
      EXPECT_EQ(held, (std::vector<Held>{{Holder{4}, c.face_left, c.value_left}}));
    }
    EXPECT_TRUE(s.paper_claims.of(Area{1}, 9).empty());
  }
  // The last lot taken, the holder's entry goes too.
  sim::state::State s;
  s.paper_claims.add(Holder{4}, 1, 2, 3, 3);
  s.paper_claims.remove_face(Holder{4}, Area{1}, 2, 3);
  EXPECT_TRUE(s.paper_claims.by_holder.empty());
}

TEST_F(Paper, CoinNotPaperIsTheBalanceLessTheNotesNeverBelowZero) {
  const Holder h = add(HolderKind::Purse, one, 0);
  EXPECT_EQ(claims::coin(s, h), 0);
  hold(h, 4, 100, 80);
  EXPECT_EQ(claims::coin(s, h), 0);
  give(h, 30);
  EXPECT_EQ(claims::coin(s, h), 30);
  give(h, -50);
  EXPECT_EQ(claims::coin(s, h), 0);
}

TEST_F(Paper, RevaluingMovesEveryLotAndTellsTheMarksCrossed) {
  struct Case {
    double from, to;
    std::vector<std::string> told;
  };
  const std::string pass = "Notes (交子) now pass for ", back = "Notes (交子) recover to ";
  const std::string tail = " strings of coin for 1,000 at face";
  const Case cases[] = {
      {1, 0.5, {pass + "500" + tail}},  // 0.5 itself is reached, not crossed, falling
      {0.4, 0.5, {back + "500" + tail}},
      {0.2, 0.95, {back + "950" + tail, back + "950" + tail, back + "950" + tail}},
      {0.3, 0.26, {}},
      {0.95, 0.0925, std::vector<std::string>(4, pass + "93" + tail)},
  };
  for (const Case& c : cases) {
    s = sim::state::State::make(w, 1);
    open_iron(200000);
    iron().note_value = c.from;
    const Holder h = add(HolderKind::Purse, one, 0), small = add(HolderKind::Purse, one, 0);
    hold(h, 4, 1000, sim::js::round_wen(1000 * c.from));
    hold(small, 5, 1, 1);
    EXPECT_EQ(paper::revalue(w, cfg, s, none, one, c.to), c.told) << c.from << " " << c.to;
    const std::int64_t now = sim::js::round_wen(1000 * c.to);
    EXPECT_EQ(lots(4), (std::vector<Held>{{h, 1000, now}}));
    EXPECT_EQ(coin(h), now);
    EXPECT_EQ(lots(5), (std::vector<Held>{{small, 1, 1}}));  // never below 1
    EXPECT_EQ(iron().revaluation_total, now - sim::js::round_wen(1000 * c.from));
    EXPECT_EQ(iron().note_value, c.to);
    EXPECT_TRUE(sim::ledger::check(s));
  }
  // The same value again moves nothing and tells nobody.
  EXPECT_TRUE(paper::revalue(w, cfg, s, none, one, iron().note_value).empty());
  EXPECT_EQ(iron().revaluation_total, 93 - 950);
}

TEST_F(Paper, BuyingInPaysFaceToTheAreasHoldersOldestTermFirst) {
  AreaMoney& a = open_iron(200000);  // faces 33334, 33333, 33333 in terms 3, 4, 5
  const Holder buyer = add(HolderKind::Purse, one, 250), x = add(HolderKind::Purse, one, 0),
               y = add(HolderKind::Purse, one, 0), far = add(HolderKind::Purse, two, 0);
  hold(x, 3, 100, 90);
  hold(far, 3, 100, 100);  // another area's holder is never bought from
  hold(buyer, 3, 50, 50);  // nor the buyer itself
  hold(y, 4, 300, 300);
  (void)a;
  ASSERT_TRUE(paper::buy_in(s, none, one, buyer, 300.9));
  EXPECT_EQ(lots(3), (std::vector<Held>{{buyer, 50, 50}, {far, 100, 100}}));
  // 250 of coin not paper: 100 to x, then 150 of y's 300.
  EXPECT_EQ(lots(4), (std::vector<Held>{{y, 150, 150}}));
  EXPECT_EQ(coin(x), 100);  // paid 100, its notes worth 90 retired
  EXPECT_EQ(coin(y), 300);
  EXPECT_EQ(coin(buyer), 50);
  EXPECT_EQ(iron().terms[0].face, 33234);
  EXPECT_EQ(iron().terms[1].face, 33183);
  EXPECT_EQ(iron().outstanding, 100000 - 250);
  EXPECT_TRUE(sim::ledger::check(s));
}

TEST_F(Paper, SwappingShrinksEveryTermAndTrust) {
  AreaMoney& a = open_iron(20);  // faces 4, 3, 3
  a.terms[0].face = 9;
  a.outstanding = 15;
  const Holder h = add(HolderKind::Purse, one, 0);
  hold(h, 3, 9, 10);
  paper::paper_swap(s, none, one, 2);
  // 9 → 5 (4.5 away from zero), all of it the holder's: 10 × 4 ÷ 9 retired, truncated.
  EXPECT_EQ(lots(3), (std::vector<Held>{{h, 5, 6}}));
  EXPECT_EQ(coin(h), 6);
  EXPECT_EQ(iron().terms, (std::vector<Term>{{3, 1014, 5}, {4, 1017, 2}, {5, 1020, 2}}));
  EXPECT_EQ(iron().outstanding, 9);
  EXPECT_DOUBLE_EQ(iron().trust, 9.0 / 15.0);
  EXPECT_TRUE(sim::ledger::check(s));
  for (double ratio : {1.0, 0.5, std::nan("")}) {
    paper::paper_swap(s, none, one, ratio);
    EXPECT_EQ(iron().outstanding, 9) << ratio;
  }
}

TEST_F(Paper, SwappingSplitsTheNewFaceBetweenHoldersAndTheUnclaimedRest) {
  AreaMoney& a = open_iron(20);
  a.terms[0].face = 10;
  a.outstanding = 16;
  const Holder h = add(HolderKind::Purse, one, 0), k = add(HolderKind::Purse, one, 0);
  hold(h, 3, 5, 5);
  hold(k, 3, 3, 3);
  // 10 → 3 over weights 5, 3, 2: shares 1.5, 0.9, 0.6 give 1, 1, 0.
  paper::paper_swap(s, none, one, 3);
  EXPECT_EQ(lots(3), (std::vector<Held>{{h, 1, 1}, {k, 1, 1}}));
  EXPECT_EQ(iron().terms[0].face, 3);
}

TEST_F(Paper, RepudiationVoidsTheListedTerms) {
  AreaMoney& a = open_iron(20);  // faces 4, 3, 3
  const Holder h = add(HolderKind::Purse, one, 7);
  hold(h, 4, 3, 3);
  hold(h, 5, 2, 2);
  paper::paper_repudiate(s, none, one, {4, 99});
  EXPECT_TRUE(lots(4).empty());
  EXPECT_EQ(lots(5), (std::vector<Held>{{h, 2, 2}}));
  EXPECT_EQ(coin(h), 9);
  EXPECT_EQ(a.terms, (std::vector<Term>{{3, 1014, 4}, {5, 1020, 3}}));
  EXPECT_EQ(a.outstanding, 7);
  EXPECT_DOUBLE_EQ(a.trust, 0.7);
  paper::paper_repudiate(s, none, one, {5, 3});
  EXPECT_TRUE(s.paper_claims.by_holder.empty());
  EXPECT_EQ(a.outstanding, 0);
  EXPECT_EQ(a.trust, 0);
  a.trust = 0.5;  // nothing outstanding: trust stays
  paper::paper_repudiate(s, none, one, {6});
  EXPECT_EQ(a.trust, 0.5);
  EXPECT_TRUE(sim::ledger::check(s));
}

}  // namespace t_paper_paper

namespace t_paper_paper {

sim::derived::Derived derived_for(const Paper& g) {
  sim::derived::Derived d = sim::derived::Derived::rebuild(g.w, g.s);
  d.money_cfg = g.cfg;
  return d;
}

TEST_F(Paper, AnIssueDayRenewsTheOldestTermAndChargesTheAreasHolders) {
  open_iron(200000);  // a term issues 200000 of face; 3 outstanding, 33334 in the oldest
  const Holder x = add(HolderKind::Purse, one, 40), y = add(HolderKind::Purse, one, 500),
               far = add(HolderKind::Purse, two, 0);
  hold(x, 3, 1000, 1000);
  hold(y, 3, 100, 100);
  hold(far, 3, 200, 200);
  s.day = 360;
  auto d = derived_for(*this);
  ASSERT_TRUE(paper::close_monthly(w, s, d));

  const AreaMoney& a = iron();
  EXPECT_EQ(a.terms, (std::vector<Term>{{4, 1017, 33333}, {5, 1020, 33333}, {6, 1023, 200000}}));
  EXPECT_EQ(a.outstanding, 266666);
  EXPECT_EQ(a.next_term, 7);
  EXPECT_EQ(a.next_issue_day, 1440);
  EXPECT_EQ(a.history, (std::vector<std::int64_t>{0}));
  // No demand: the value moves a twentieth of the way to the floor.
  const double v = 1 + (0.005 - 1) * 0.05;
  EXPECT_DOUBLE_EQ(a.note_value, v);
  auto at = [&](std::int64_t face) { return sim::js::round_wen(static_cast<double>(face) * v); };
  const Holder treasury = rows(one).treasury_purse;
  EXPECT_TRUE(lots(3).empty());
  EXPECT_EQ(lots(6), (std::vector<Held>{{treasury, 166666, at(166666)},
                                        {x, 1000, at(1000)},
                                        {y, 100, at(100)},
                                        {far, 200, at(200)}}));
  // The charge, a tenth of the face, takes at most the coin that is not paper.
  EXPECT_EQ(coin(x), at(1000));
  EXPECT_EQ(coin(y), 490 + at(100));
  EXPECT_EQ(coin(far), at(200));
  // The charges went on to the office's reserve, short of its 3 terms' worth.
  const Holder office = rows(one).office;
  EXPECT_EQ(claims::coin(s, treasury), 0);
  EXPECT_EQ(coin(office), 50000 + 50);
  ASSERT_EQ(a.book.size(), 1u);
  const auto& row = a.book[0];
  EXPECT_EQ(row.month, 12);
  EXPECT_EQ(row.outstanding, 266666);
  EXPECT_EQ(row.reserve, 50050);
  EXPECT_DOUBLE_EQ(row.cover, 50050.0 / 266666.0);
  EXPECT_EQ(row.demand_ratio, std::optional<double>(0.0));
  EXPECT_EQ(row.note_value, v);
  EXPECT_FALSE(row.redeem);
  EXPECT_TRUE(sim::ledger::check(s));
}

TEST_F(Paper, NewTermsIssueTheFaceTheRenewalLeavesFree) {
  struct Case {
    const char* what;
    bool drop_oldest;
    double term_issue;
    std::int64_t face, issued;
    std::size_t live;
  };
  const Case cases[] = {
      {"termsOut live", false, 2, 200000, 166666, 3},
      {"one short of termsOut", true, 2, 200000, 200000, 3},
      {"renewal larger than the issue", false, 0.1, 33334, 0, 3},
  };
  for (const Case& c : cases) {
    s = sim::state::State::make(w, 1);
    AreaMoney& a = open_iron(200000);
    if (c.drop_oldest) a.terms.erase(a.terms.begin());
    a.term_issue = c.term_issue;
    s.day = 360;
    auto d = derived_for(*this);
    ASSERT_TRUE(paper::close_monthly(w, s, d)) << c.what;
    EXPECT_EQ(iron().terms.size(), c.live) << c.what;
    EXPECT_EQ(iron().terms.back(), (Term{6, 1023, c.face})) << c.what;
    const auto held = lots(6);
    EXPECT_EQ(held.empty() ? 0 : held[0].face, c.issued) << c.what;
  }
}

TEST_F(Paper, AMissedIssueDayIssuesEveryMissedTerm) {
  open_iron(200000);
  const Holder x = add(HolderKind::Purse, one, 0);
  hold(x, 3, 1000, 1000);
  s.day = 2520;  // issue days 360, 1440 and 2520 all passed
  auto d = derived_for(*this);
  ASSERT_TRUE(paper::close_monthly(w, s, d));
  EXPECT_EQ(iron().terms, (std::vector<Term>{{6, 1029, 200000}, {7, 1029, 200000},
                                             {8, 1029, 200000}}));
  EXPECT_EQ(iron().next_issue_day, 3600);
  EXPECT_EQ(lots(6).size(), 2u);  // the treasury's issue and x's renewed notes
  EXPECT_TRUE(sim::ledger::check(s));
}

TEST_F(Paper, TheOfficeRedeemsWhatDemandDoesNotHold) {
  AreaMoney& a = open_iron(200000);
  a.redeem = true;
  a.state_takings = 100;  // demand 3 years × 12 × 100 = 3600 of the 100000 outstanding
  const Holder x = add(HolderKind::Purse, one, 0);
  hold(x, 3, 1000, 1000);
  s.day = 30;
  auto d = derived_for(*this);
  ASSERT_TRUE(paper::close_monthly(w, s, d));
  EXPECT_TRUE(lots(3).empty());
  EXPECT_EQ(coin(x), 1000);
  EXPECT_EQ(iron().outstanding, 99000);
  EXPECT_FALSE(iron().redeem);  // redemption on demand is off in the settings
  EXPECT_EQ(iron().history, (std::vector<std::int64_t>{100}));
  EXPECT_EQ(iron().state_takings, 0);
  EXPECT_TRUE(sim::ledger::check(s));
}

// The office's reserve is the live terms' reserve in wen of the area, rounded once from
// the whole product: 3 × 0.2 × 1000 × 0.0725 comes to just above 43.5.
TEST_F(Paper, TheOfficesReserveIsToppedUpToTheLiveTermsWorth) {
  struct Case {
    std::size_t live;
    double term_reserve;
    std::int64_t office_had, office_after;
  };
  const Case cases[] = {
      {3, 0.2, 0, 44},
      {3, 0.2, 10, 44},
      {2, 0.3, 0, 44},  // 43.5 exactly
      {3, 0.2, 50, 50},  // above the reserve: nothing taken back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.live << " terms, reserve " << c.term_reserve
                                    << ", office " << c.office_had);
    s = sim::state::State::make(w, 1);
    AreaMoney& a = open_iron(20);
    a.terms.resize(c.live);
    a.scale = 0.0725;
    cfg.areas[1].paper->term_reserve = c.term_reserve;
    const Holder office = rows(one).office;
    give(office, c.office_had - coin(office));
    give(rows(one).treasury_purse, 1000);
    s.day = 30;
    auto d = derived_for(*this);
    ASSERT_TRUE(paper::close_monthly(w, s, d));
    EXPECT_EQ(coin(office), c.office_after);
    EXPECT_EQ(coin(rows(one).treasury_purse), 1000 - (c.office_after - c.office_had));
    ASSERT_EQ(iron().book.size(), 1u);
    EXPECT_EQ(iron().book[0].reserve, c.office_after);
    EXPECT_TRUE(sim::ledger::check(s));
  }
}

// The allotment for the coming term takes what the issue leaves free, at most its own
// face; one for another term lapses. It pays new notes of its term while it lasts.
TEST_F(Paper, TheNorthwestAllotmentTakesTheNewFaceAndPaysItOut) {
  struct Case {
    std::int32_t term;
    std::int64_t face_left;
    std::optional<std::int64_t> kept;  // none: cleared
    std::int64_t treasury_face;
  };
  const Case cases[] = {
      {6, 500000, 166666, 0},
      {6, 1000, 1000, 165666},
      {9, 1000, std::nullopt, 166666},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "term " << c.term << ", face " << c.face_left);
    s = sim::state::State::make(w, 1);
    open_iron(200000);  // term 6 renews 33334 of the oldest and leaves 166666 free
    s.paper_claims.northwest = claims::NorthwestAllotment{one, c.term, c.face_left};
    const Holder h = add(HolderKind::Purse, one, 0);
    EXPECT_EQ(claims::pay_northwest(s, none, h, 10), 0) << "its term is not live yet";
    s.day = 360;
    auto d = derived_for(*this);
    ASSERT_TRUE(paper::close_monthly(w, s, d));
    const Holder treasury = rows(one).treasury_purse;
    std::int64_t issued = 0;
    for (const Held& l : lots(6))
      if (l.holder == treasury) issued = l.face;
    EXPECT_EQ(issued, c.treasury_face);
    EXPECT_EQ(iron().terms.back(), (Term{6, 1023, 33334 + c.treasury_face}));
    if (!c.kept) {
      EXPECT_FALSE(s.paper_claims.northwest);
      EXPECT_EQ(claims::pay_northwest(s, none, h, 10), 0);
      continue;
    }
    ASSERT_TRUE(s.paper_claims.northwest);
    EXPECT_EQ(s.paper_claims.northwest->face_left, *c.kept);

    const std::int64_t before = iron().outstanding;
    EXPECT_EQ(claims::pay_northwest(s, none, h, 600), 600);
    const std::int64_t value = std::max<std::int64_t>(1, sim::js::round_wen(iron().note_value * 600));
    EXPECT_EQ(coin(h), value);
    EXPECT_EQ(lots(6).back(), (Held{h, 600, value}));
    EXPECT_EQ(iron().outstanding, before + 600);
    EXPECT_EQ(iron().terms.back().face, 33334 + c.treasury_face + 600);
    EXPECT_EQ(claims::pay_northwest(s, none, h, 1000000), *c.kept - 600);
    EXPECT_EQ(claims::pay_northwest(s, none, h, 1), 0) << "spent";
    EXPECT_TRUE(sim::ledger::check(s));
  }
}

TEST_F(Paper, TheAllotmentPaysNoEndedHolderAndLapsesWithItsTerm) {
  open_iron(20);  // terms 3, 4, 5
  s.paper_claims.northwest = claims::NorthwestAllotment{one, 5, 10};
  const Holder h = add(HolderKind::Purse, one, 0);
  ASSERT_TRUE(s.holders.release(h));
  EXPECT_EQ(claims::pay_northwest(s, none, h, 5), 0);
  EXPECT_EQ(s.paper_claims.northwest->face_left, 10);
  paper::paper_repudiate(s, none, one, {4});
  EXPECT_TRUE(s.paper_claims.northwest) << "another term";
  paper::paper_repudiate(s, none, one, {5});
  EXPECT_FALSE(s.paper_claims.northwest);
}

}  // namespace t_paper_paper
