#include <gtest/gtest.h>

#include <string>

#include <boost/json.hpp>

#include "../least_world.hpp"
#include "money_areas.hpp"
#include "save.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_money_areas_config {

using sim::ids::Area;
using sim::money_areas::AreaCfg;
using sim::money_areas::MoneyCfg;
namespace money = sim::money_areas;

// The hand-made world (area 0 and area 1) with `era` as its era object.
sim::world::World world_with(const char* era) {
  sim::world::World w = sim::testing::least_world();
  w.era = boost::json::parse(era).as_object();
  return w;
}

MoneyCfg parsed(const char* era) {
  auto cfg = MoneyCfg::parse(world_with(era));
  EXPECT_TRUE(cfg) << cfg.error().message;
  return cfg ? *cfg : MoneyCfg{};
}

constexpr const char* kPaperObject =
    R"({"name": {"zh": "交子", "en": "notes"}, "office": ["交子务", "note office"],
        "seat": "chengdu", "termIssue": 1200, "termReserve": 360, "termYears": 3,
        "termsOut": 2, "lastTerm": {"term": 5, "year": 1020}, "renewal": {"charge": 30}})";
constexpr const char* kPaperArray =
    R"([["交子", "notes"], {"zh": "交子务", "en": "note office"}, "chengdu", 1200, 360, 3,
        2, [5, 1020], [30]])";

TEST(MoneyCfg, ObjectAndArrayFormsReadAlike) {
  const std::string as_object =
      std::string(R"({"areas": [{"id": "copper"}, {"id": "iron", "unit": ["铁", "iron"],
        "parity": {"value": 2}, "money": {"coin": 3, "paper": 1}, "mint": {"shareAYear": 0.01},
        "paper": )") + kPaperObject + "}]}";
  const std::string as_array = std::string(R"({"areas": [["copper"], ["iron", {"zh": "铁",
        "en": "iron"}, [2], [3, 1], [0.01], )") + kPaperArray + "]]}";
  const MoneyCfg a = parsed(as_object.c_str());
  const MoneyCfg b = parsed(as_array.c_str());
  EXPECT_EQ(a, b);
  ASSERT_EQ(a.areas.size(), 2u);
  const AreaCfg& iron = a.areas[1];
  EXPECT_EQ(iron.id, "iron");
  ASSERT_TRUE(iron.unit && iron.parity && iron.money && iron.mint && iron.paper);
  EXPECT_EQ(iron.unit->en, "iron");
  EXPECT_EQ(iron.parity->value, 2);
  EXPECT_EQ(iron.money->coin, 3);
  EXPECT_EQ(iron.money->paper, 1);
  EXPECT_EQ(iron.mint->share_a_year, 0.01);
  const auto& p = *iron.paper;
  EXPECT_EQ(p.office.en, "note office");
  EXPECT_EQ(p.seat, "chengdu");
  EXPECT_EQ(p.term_issue, 1200);
  EXPECT_EQ(p.term_reserve, 360);
  EXPECT_EQ(p.term_years, 3);
  EXPECT_EQ(p.terms_out, 2u);
  EXPECT_EQ(p.last_term, (money::LastTerm{5, 1020}));
  ASSERT_TRUE(p.renewal);
  EXPECT_EQ(p.renewal->charge, 30);
}

TEST(MoneyCfg, RowsFollowTheWorldsAreas) {
  struct Case {
    const char* era;
    const char* second_id;  // the id of the row of area 1
  };
  for (const Case& c : {
           Case{R"({})", ""},                                             // no areas at all
           Case{R"({"areas": null})", ""},                                // null is absent
           Case{R"({"areas": [{"id": "a"}]})", ""},                       // padded
           Case{R"({"areas": [["a"], ["b"], ["c"], ["d"]]})", "b"},       // cut
           Case{R"({"areas": [{"id": "a"}, {"id": "b", "paper": null}]})", "b"},
       }) {
    SCOPED_TRACE(c.era);
    const MoneyCfg cfg = parsed(c.era);
    ASSERT_EQ(cfg.areas.size(), 2u);
    ASSERT_EQ(cfg.baskets.size(), 2u);
    EXPECT_EQ(cfg.areas[1].id, c.second_id);
    EXPECT_FALSE(cfg.areas[1].paper);
    EXPECT_FALSE(cfg.areas[1].parity);
  }
  // A paper block without a renewal has none; an unknown key is passed over.
  const std::string no_renewal =
      std::string(R"({"areas": [["a"], {"id": "b", "colour": "grey", "paper": )") +
      R"({"name": ["n", "n"], "office": ["o", "o"], "seat": "s", "termIssue": 10,
          "termReserve": 1, "termYears": 2, "termsOut": 1, "lastTerm": [1, 1000]}}]})";
  const MoneyCfg cfg = parsed(no_renewal.c_str());
  ASSERT_TRUE(cfg.areas[1].paper);
  EXPECT_FALSE(cfg.areas[1].paper->renewal);
}

// A paper block for area 1 with one member replaced.
std::string with_paper(const std::string& key, const std::string& value) {
  boost::json::object paper = boost::json::parse(kPaperObject).as_object();
  if (value.empty())
    paper.erase(key);
  else
    paper[key] = boost::json::parse(value);
  return R"({"areas": [{"id": "copper"}, {"id": "iron", "paper": )" +
         boost::json::serialize(paper) + "}]}";
}

TEST(MoneyCfg, RefusesMalformedAreasWithTheReadersWords) {
  struct Case {
    std::string era;
    std::string names;  // a word the description must hold
  };
  const Case cases[] = {
      {R"({"areas": {}})", "expected a sequence"},
      {R"({"areas": [5]})", "AreaCfg"},
      {R"({"areas": [{"unit": ["a", "b"]}]})", "id"},
      {R"({"areas": [{"id": 7}]})", "string"},
      {R"({"areas": [["a", null, null, null, null, null, null]]})", "fewer elements"},
      {R"({"areas": [{"id": "a", "parity": {"value": "two"}}]})", "expected f64"},
      {R"({"areas": [{"id": "a", "money": {"coin": 1}}]})", "paper"},
      {with_paper("lastTerm", ""), "lastTerm"},
      {with_paper("lastTerm", R"({"term": 1})"), "year"},
      {with_paper("termsOut", "-1"), "`-1`, expected u32"},
      {with_paper("termYears", "3000000000"), "`3000000000`, expected i32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.era);
    auto cfg = MoneyCfg::parse(world_with(c.era.c_str()));
    ASSERT_FALSE(cfg);
    const std::string& m = cfg.error().message;
    EXPECT_TRUE(m.starts_with("the era's money areas: ")) << m;
    EXPECT_NE(m.find(c.names), std::string::npos) << m;
  }
}

TEST(MoneyCfg, RefusesPaperThatCannotRun) {
  struct Case {
    std::string key, value, message;
  };
  const Case cases[] = {
      {"termsOut", "0",
       R"(the era's money areas: the paper of area 1 ("iron") has termsOut 0, but at least one )"
       "term must be outstanding"},
      {"termYears", "0",
       R"(the era's money areas: the paper of area 1 ("iron") has termYears 0, but a term must )"
       "run at least one year"},
      {"termIssue", "0",
       R"(the era's money areas: the paper of area 1 ("iron") has termIssue 0, but a term must )"
       "issue a positive amount"},
      {"termsOut", "20000",
       R"(the era's money areas: the paper of area 1 ("iron") has termsOut 20000, more than the )"
       "10000 terms that can be outstanding"},
  };
  for (const Case& c : cases) {
    auto cfg = MoneyCfg::parse(world_with(with_paper(c.key, c.value).c_str()));
    ASSERT_FALSE(cfg) << c.key;
    EXPECT_EQ(cfg.error().message, c.message);
  }
  // A game does not open on such a block: the paper money's opening reports it.
  sim::world::World w = world_with(with_paper("termsOut", "0").c_str());
  sim::state::State s = sim::state::State::make(w, 1);
  auto opened = money::paper::open(w, s);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().message, cases[0].message);
}

TEST(MoneyCfg, FeeUnitAndParityForgiveMalformedRecords) {
  struct Case {
    const char* era;
    double fee;
    const char* unit;
    double parity_1;  // what `parity` answers for area 1
    double read_1;    // the parity the configuration holds for area 1, 0 when none
  };
  for (const Case& c : {
           Case{R"({})", 0, "", 1, 0},
           Case{R"({"exchange": {"fee": 0.03}, "money": {"unit": "wen", "perString": 1000}})",
                0.03, "wen", 1, 0},
           Case{R"({"exchange": [0.04], "money": ["guan"]})", 0.04, "guan", 1, 0},
           Case{R"({"exchange": {"fee": "low"}, "money": 5})", 0, "", 1, 0},
           Case{R"({"exchange": {}, "money": {}})", 0, "", 1, 0},
           Case{R"({"areas": [{"id": "a"}, {"id": "b", "parity": {"value": 2.5}}]})", 0, "", 2.5,
                2.5},
           // Either written form, of the parity or of the whole row, reads alike.
           Case{R"({"areas": [{"id": "a"}, {"id": "b", "parity": [2]}]})", 0, "", 2, 2},
           Case{R"({"areas": [{"id": "a"}, ["b", null, {"value": 3}]]})", 0, "", 3, 3},
           Case{R"({"areas": [{"id": "a"}, ["b", null, [4]]]})", 0, "", 4, 4},
       }) {
    SCOPED_TRACE(c.era);
    sim::world::World w = world_with(c.era);
    EXPECT_EQ(money::exchange_fee_of(w), c.fee);
    EXPECT_EQ(money::parity(w, Area{1}), c.parity_1);
    EXPECT_EQ(money::parity(w, Area{7}), 1);  // beyond the list
    const MoneyCfg cfg = parsed(c.era);
    EXPECT_EQ(cfg.fee, c.fee);
    EXPECT_EQ(cfg.unit, c.unit);
    EXPECT_EQ(cfg.areas[1].parity ? cfg.areas[1].parity->value : 0, c.read_1);
  }
}

TEST(MoneyCfg, BasketsHoldTheDaysInputsOfTheAreasProvinces) {
  sim::world::World w = world_with("{}");
  // Markets 0 and 1 are copper provinces, market 2 an area-1 province.
  w.goods.resize(3);
  w.goods[0].base_price = 5;
  w.goods[1].base_price = 2;
  w.goods[2].inputs = {{sim::ids::Good{0}, 2.0}, {sim::ids::Good{1}, 0.5}};
  w.goods[1].inputs = {{sim::ids::Good{0}, 1.0}};
  w.output.assign(3 * 3, 0.0);
  w.output[0 * 3 + 2] = 360;  // market 0 makes 1 unit of good 2 a day
  w.output[1 * 3 + 1] = 720;  // market 1 makes 2 units of good 1 a day
  w.output[2 * 3 + 1] = -360; // a negative output gives no negative amount
  auto got = MoneyCfg::parse(w);
  ASSERT_TRUE(got);
  const auto& copper = got->baskets[0];
  EXPECT_EQ(copper.markets, (std::vector<sim::ids::Mkt>{sim::ids::Mkt{0}, sim::ids::Mkt{1}}));
  EXPECT_EQ(copper.amounts, (std::vector<double>{2, 0.5, 0, 2, 0, 0}));
  EXPECT_EQ(copper.worth, 2 * 5 + 0.5 * 2 + 2 * 5);
  const auto& iron = got->baskets[1];
  EXPECT_EQ(iron.markets, (std::vector<sim::ids::Mkt>{sim::ids::Mkt{2}}));
  EXPECT_EQ(iron.amounts, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(iron.worth, 0);
  // An area without provinces has an empty basket.
  w.area_of_market = {Area{0}, Area{0}, Area{0}};
  auto none = MoneyCfg::parse(w);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->baskets[1].markets.empty());
  EXPECT_TRUE(none->baskets[1].amounts.empty());
  EXPECT_EQ(none->baskets[1].worth, 0);
}

TEST(MoneyRecord, OpensWithTheWorldsRowsFeeAndSettings) {
  sim::world::World w = world_with(R"({"exchange": {"fee": 0.03}})");
  w.settings.money.max_take = 0.4;
  w.settings.money.band = 0.1;
  const sim::state::State s = sim::state::State::make(w, 1);
  const money::Money& m = s.money;
  EXPECT_EQ(m.fee, 0.03);  // the era's record, not the world's own 0.02
  EXPECT_EQ(m.max_take, 0.4);
  EXPECT_EQ(m.band, 0.1);
  EXPECT_EQ(m.areas.size(), 2u);
  EXPECT_FALSE(m.areas[0] || m.areas[1]);
  EXPECT_TRUE(money::other_areas(s).empty());
  const auto& layout = w.holder_layout;
  EXPECT_EQ(m.exchange_holder.v, layout.exchange);
  ASSERT_EQ(m.rows.size(), 1u);
  const money::AreaRows& r = m.rows[0];
  EXPECT_EQ(r.exchange_purse.v, layout.area_base);
  EXPECT_EQ(r.shiyi_purse.v, layout.area_base + 7);
  // The rows lie in the area (the office's purse at home) and belong to their holders.
  const auto& t = s.holders;
  const std::uint32_t owners[8] = {layout.exchange, r.office.v,   r.office.v,     layout.treasury,
                                   layout.vault,    layout.shop,  layout.changping, layout.shiyi};
  for (std::uint32_t slot = 0; slot < 8; ++slot) {
    const std::uint32_t row = layout.area_base + slot;
    EXPECT_EQ(t.area[row], slot == 2 ? Area{0} : Area{1}) << slot;
    EXPECT_EQ(t.owner[row], owners[slot]) << slot;
    EXPECT_EQ(t.record[row], 1u) << slot;
  }

  sim::state::State opened = s;
  opened.money.areas[1] = money::AreaMoney{};
  EXPECT_EQ(money::other_areas(opened), (std::vector<Area>{Area{1}}));
}

TEST(MoneyRecord, AResumedGameTakesTheFeeAndBandAgain) {
  struct Case {
    const char* era;
    double fee;
  };
  for (const Case& c : {Case{R"({"exchange": {"fee": 0.03}})", 0.03},
                        Case{R"({})", 0.02}}) {  // no record: the world's own rate
    sim::world::World w = world_with(c.era);
    w.settings.money.band = 0.1;
    sim::state::State s = sim::state::State::make(w, 1);
    s.money.fee = 0.5;
    s.money.band = 0.7;
    auto r = sim::save::resumed(w, std::move(s), std::nullopt);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->state.money.fee, c.fee) << c.era;
    EXPECT_EQ(r->state.money.band, 0.1) << c.era;
  }
}

}  // namespace t_money_areas_config
