#pragma once
// A small game for the money kinds' tests: the money areas' game with a house in copper,
// the era's money configuration and houses placed by hand.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <boost/json.hpp>

#include "../money_areas/fixture.hpp"
#include "money_areas.hpp"
#include "money_areas/exchange.hpp"
#include "money_areas/kinds.hpp"
#include "state.hpp"

namespace t_money_kinds_fixture {

using sim::holders::HolderKind;
using sim::ids::Area;
using sim::ids::Holder;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::money_areas::MoneyCfg;
using sim::money_areas::kinds::Bindings;
using sim::money_areas::kinds::ExchangeArg;

// Iron (area 1) has coin and paper notes; tin (area 2) has neither.
inline constexpr const char* kEra = R"({"money": {"unit": "strings"}, "areas": [{"id": "copper"},
  {"id": "iron", "money": {"coin": 1, "paper": 1},
   "paper": {"name": {"zh": "交子", "en": "Notes"}, "office": ["务", "office"], "seat": "x",
             "termIssue": 2, "termReserve": 1, "termYears": 3, "termsOut": 3,
             "lastTerm": {"term": 5, "year": 1020}}},
  {"id": "tin"}]})";

// The houses as the tests place them.
struct Houses final : sim::money_areas::kinds::Outside {
  std::map<HouseIx, Holder> holders;
  std::set<std::pair<HouseIx, Mkt>> at;
  std::map<std::string, double> shares;
  std::optional<Holder> holder(const sim::state::State&, HouseIx house) const override {
    auto it = holders.find(house);
    if (it == holders.end()) return std::nullopt;
    return it->second;
  }
  bool present(const sim::world::World&, const sim::state::State&, HouseIx house,
               Mkt market) const override {
    return at.count({house, market}) > 0;
  }
  double share_value(const sim::world::World&, const sim::state::State&, HouseIx,
                     const std::string& share, const Bindings&) const override {
    auto it = shares.find(share);
    return it == shares.end() ? 0.0 : it->second;
  }
};

struct MoneyKinds : t_money_areas_fixture::MoneyGame, ::testing::Test {
  MoneyCfg cfg;
  Houses houses;
  const HouseIx house{0};
  Holder hh;  // the house's coin holder, in copper
  sim::money_areas::kinds::Act act{none, cfg};

  MoneyKinds() {
    w.era = boost::json::parse(kEra).as_object();
    w.start_year = 1022;
    w.area_ids = {"copper", "iron", "tin"};
    w.area_names = {{"銅", "Copper Lands"}, {"鐵", "Iron Circuit"}, {"錫", "Tin March"}};
    auto parsed = MoneyCfg::parse(w);
    EXPECT_TRUE(parsed) << parsed.error().message;
    if (parsed) cfg = *parsed;
    s.money.fee = 0.02;
    hh = add(HolderKind::House, copper, 0, house.v);
    houses.holders[house] = hh;
  }
  // The house's purse in the area, opened with that coin.
  Holder purse(Area a, std::int64_t wen) {
    const Holder p = *sim::money_areas::exchange::purse_in(s, hh, a);
    give(p, wen);
    return p;
  }
  std::optional<Holder> found(Area a) { return sim::money_areas::exchange::find_purse(s, hh, a); }
  std::int64_t purse_coin(Area a) { return found(a) ? coin(*found(a)) : 0; }
  sim::money_areas::AreaMoney& open_iron_paper(std::int64_t stock) {
    give(market(0), stock);
    give(market(1), stock);
    s.money.areas[1] = sim::money_areas::paper::open_area(w, cfg, s, one, static_cast<double>(stock));
    return *s.money.area(one);
  }
};

inline ExchangeArg toward(std::string to) { return ExchangeArg{std::move(to), std::nullopt, std::nullopt}; }

}  // namespace t_money_kinds_fixture
