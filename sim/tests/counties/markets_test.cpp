// The counties as markets: what each part of a prefecture holds, the opening that hands
// the counties their share at unchanged prices, and the first day that lifts the
// opening's fixed curves.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "../sample_world.hpp"
#include "counties.hpp"
#include "counties/opening.hpp"
#include "derived.hpp"
#include "market/curve.hpp"
#include "market/curves_rec.hpp"
#include "market_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::counties {
namespace t_counties_markets {

using ids::Good;
using ids::Mkt;

constexpr std::size_t kRice = 0, kSilk = 1, kSalt = 2, kGoods = 3;

// Market 0 "east" is a province with two counties (markets 3 "lu" and 4 "qi"), market 1
// "west" a province without a row, market 2 a place abroad. Rice and salt are made by
// the farmers, silk by the townsfolk; east's output is worth as much in rice as in silk.
world::World two_provinces() {
  world::World w;
  w.province_count = 2;
  w.market_count = 3;
  w.class_count = 2;
  w.class_ids = {"farmers", "townsfolk"};
  w.roles.town = 1;
  const double prices[kGoods] = {100, 500, 50};
  const std::uint8_t makers[kGoods] = {0, 1, 0};
  w.goods.resize(kGoods);
  for (std::size_t g = 0; g < kGoods; ++g) {
    w.goods[g].base_price = prices[g];
    w.goods[g].producer = ids::Cls{makers[g]};
  }
  w.goods[kRice].grain = true;
  w.curve_exponents = {1.2, 1.5, 1.3};
  w.class_people = {8000, 2000, 3000, 1000, 0, 0};
  w.households = {2000, 900, 0};
  w.output = {3600, 720, 0, 100, 0, 0, 0, 0, 0};
  w.output_value = {1000, 400};
  const std::map<std::string, Mkt> markets = {{"east", Mkt{0}}, {"west", Mkt{1}}, {"far", Mkt{2}}};
  auto cw = CountyWorld::build(json::RawText{R"({"counties": {"provinces": [
      {"province": "east", "seat": {"parts": {"farmers": 0.5, "townsfolk": 0.8}},
       "counties": [
         {"id": "lu", "name": "Lu", "road": "cart", "km": 20,
          "parts": {"farmers": 0.3, "townsfolk": 0.15}},
         {"id": "qi", "name": "Qi", "road": "water", "km": 30, "down": "seat",
          "parts": {"farmers": 0.2, "townsfolk": 0.05}}]}]}})"},
                               markets, 2, 3, w.class_ids);
  if (!cw) fatal(cw.error().message.c_str());
  w.counties = std::move(*cw);
  w.county_count = w.counties.counties.size();
  w.all_markets = w.market_count + w.county_count;
  return w;
}

// The game before the counties open: three market rows, east's cells filled with stock,
// demand and, for salt, a fixed curve. Rice quotes its cap, which the counties do not
// inherit; silk is asked for so little that its seat's share falls below the least demand a
// curve is built from; salt has no stock.
state::State unopened(const world::World& w) {
  state::State s{};
  s.markets = market::Markets::make(w.market_count, kGoods);
  auto& m = s.markets;
  auto set = [&](std::size_t mk, std::size_t g, ids::Qty stock, double usual, double demand) {
    const std::size_t c = m.cell(Mkt{static_cast<std::uint16_t>(mk)}, Good{static_cast<std::uint16_t>(g)});
    m.stock[c] = stock;
    m.usual[c] = usual;
    m.demand[c] = demand;
    m.grain_need[c] = usual / 4;
    m.inflow[c] = demand * 3;
    return c;
  };
  m.cap[set(0, kRice, 5000 * ids::kUnit + 7, 40, 35)] = 0.3;
  set(0, kSilk, 3 * ids::kUnit, 0.06, 0.06);
  const std::size_t salt = set(0, kSalt, 0, 5, 6);
  m.second_cap[salt] = 3;
  m.set_price[salt] = 2;
  m.set_shift[salt] = 4;
  m.set_reference[salt] = 10;
  set(1, kRice, 900 * ids::kUnit, 12, 10);
  s.holders.coin.assign(w.all_markets + 10, 0);
  return s;
}

market::Curves curves_of(const world::World& w, const market::Markets& grid) {
  return market::Curves::make(market::curve::CurveCfg::from_world(w), grid);
}

// Every cell's price at its stock.
std::vector<double> prices(const world::World& w, const market::Markets& grid) {
  market::Curves curves = curves_of(w, grid);
  std::vector<double> out;
  for (std::size_t m = 0; m < grid.markets(); ++m)
    for (std::size_t g = 0; g < grid.goods(); ++g) {
      const Mkt mk{static_cast<std::uint16_t>(m)};
      const Good gd{static_cast<std::uint16_t>(g)};
      out.push_back(curves.fresh(grid, mk, gd).factor(static_cast<double>(grid.stock_of(mk, gd)) / 1e6));
    }
  return out;
}

TEST(CountyParts, SeatsCountiesAndOtherMarketsAnswerTheirShares) {
  const world::World w = two_provinces();
  const CountyWorld& cw = w.counties;
  struct Case {
    std::uint16_t market;
    std::uint16_t prefecture;
    std::size_t part;
    double farmers, townsfolk;
  };
  const Case cases[] = {
      {0, 0, 0, 0.5, 0.8},  // the province market stands for its seat
      {3, 0, 1, 0.3, 0.15},
      {4, 0, 2, 0.2, 0.05},
      {1, 1, 0, 1.0, 1.0},  // a province without a row is all seat
      {2, 2, 0, 1.0, 1.0},  // a place abroad is its own prefecture
      {9, 9, 0, 1.0, 1.0},  // so is a market past the counties
  };
  for (const Case& c : cases) {
    const Mkt m{c.market};
    EXPECT_EQ(cw.prefecture(m), Mkt{c.prefecture}) << c.market;
    EXPECT_EQ(cw.part_of(m), c.part) << c.market;
    EXPECT_DOUBLE_EQ(cw.part_at(m, 0), c.farmers) << c.market;
    EXPECT_DOUBLE_EQ(cw.part_at(m, 1), c.townsfolk) << c.market;
  }
  EXPECT_EQ(cw.class_parts(0, 2), (std::vector<double>{0.2, 0.05}));
  EXPECT_EQ(cw.class_parts(1, 0), (std::vector<double>{1.0, 1.0}));
  EXPECT_EQ(cw.class_parts(1, 1), (std::vector<double>{0.0, 0.0}));
}

TEST(CountyParts, HouseholdsAndCoinFollowTheClassShares) {
  world::World w = two_provinces();
  // Lu: (0.3 × 8000 + 0.15 × 2000) / 10000 of east's 2000 households.
  EXPECT_DOUBLE_EQ(households(w, Mkt{3}), 540);
  EXPECT_DOUBLE_EQ(households(w, Mkt{0}), 2000) << "a province keeps the world's count";
  EXPECT_DOUBLE_EQ(households(w, Mkt{1}), 900);

  // East's output is half rice (farmers), half silk (townsfolk).
  const double east[] = {0.65, 0.225, 0.125};
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(coin_share(w, 0, k), east[k], 1e-15) << k;
  EXPECT_EQ(coin_share(w, 1, 0), 1.0) << "a province without counties keeps all its coin";
  EXPECT_EQ(coin_share(w, 1, 1), 0.0);
  // Nothing made: the town class's shares decide.
  std::fill(w.output.begin(), w.output.begin() + 3, 0.0);
  EXPECT_DOUBLE_EQ(coin_share(w, 0, 1), 0.15);

  w.class_people.assign(6, 0.0);
  EXPECT_EQ(households(w, Mkt{3}), 0) << "no people, no households to share";
}

TEST(CountyParts, DealersWorkWithThePartsShareOfTheProvincesCoin) {
  const world::World w = two_provinces();
  state::State s{};
  s.coin.market_days = {10};
  const std::vector<double> figures = {5, 1, 2};
  // East: 10 days of a 1000 wen turnover, Lu's share 0.225. No demand is expected yet, so
  // the figures do not scale it.
  EXPECT_NEAR(working_now(w, s, Mkt{0}, 1, figures), 2250, 1e-9);
  // West has no entry of its own: the world's default days.
  EXPECT_DOUBLE_EQ(working_now(w, s, Mkt{1}, 0, figures),
                   w.settings.settings.market_cash_days * 400);
}

struct Opened {
  world::World w = two_provinces();
  state::State s = unopened(w);
  std::vector<double> before = prices(w, s.markets);
  market::Markets grid_before = s.markets;

  std::size_t cell(std::size_t m, std::size_t g) const {
    return s.markets.cell(Mkt{static_cast<std::uint16_t>(m)}, Good{static_cast<std::uint16_t>(g)});
  }
  // The price east quoted for the good before the opening.
  double p0(std::size_t g) const { return before[g]; }
};

TEST(CountyOpening, CountiesOpenAtTheirProvincesPricesWithTheirShareOfEverything) {
  Opened t;
  open(t.w, t.s);
  const market::Markets& m = t.s.markets;
  ASSERT_EQ(m.markets(), 5u);
  const std::vector<double> after = prices(t.w, m);
  for (std::size_t mk : {0u, 3u, 4u})
    for (std::size_t g = 0; g < kGoods; ++g)
      EXPECT_NEAR(after[mk * kGoods + g], t.p0(g), t.p0(g) * 1e-8) << mk << " " << g;
  for (std::size_t g = 0; g < kGoods; ++g)
    EXPECT_EQ(after[kGoods + g], t.before[kGoods + g]) << "west has no counties";

  // No demand is expected yet: each good goes by its making class's shares, and no
  // unit of stock is lost.
  for (std::size_t g = 0; g < kGoods; ++g) {
    const ids::Qty total = m.stock[t.cell(0, g)] + m.stock[t.cell(3, g)] + m.stock[t.cell(4, g)];
    EXPECT_EQ(total, t.grid_before.stock[t.cell(0, g)]) << g;
  }
  EXPECT_EQ(m.stock[t.cell(3, kRice)], 1500 * ids::kUnit + 2);
  EXPECT_EQ(m.stock[t.cell(4, kRice)], 1000 * ids::kUnit + 1);
  EXPECT_EQ(m.stock[t.cell(4, kSilk)], 150'000);
  EXPECT_DOUBLE_EQ(m.usual[t.cell(3, kRice)], 40 * 0.3);
  EXPECT_DOUBLE_EQ(m.usual[t.cell(0, kRice)], 40 * 0.5);
  EXPECT_DOUBLE_EQ(m.demand[t.cell(3, kSilk)], 0.06 * 0.15);
  EXPECT_DOUBLE_EQ(m.inflow[t.cell(4, kRice)], 105 * 0.2);
  EXPECT_DOUBLE_EQ(m.grain_need[t.cell(3, kRice)], 10 * 0.3);
  EXPECT_EQ(m.cap[t.cell(3, kRice)], 0) << "the province's cap is not handed on";
  EXPECT_EQ(m.second_cap[t.cell(4, kSalt)], 3);
}

TEST(CountyOpening, CoinAndUsualCashAreSplitToTheWen) {
  Opened t;
  t.s.holders.coin[0] = 1'000'003;
  t.s.holders.coin[4] = 5;  // coin a county row already held stays there
  t.s.markets.usual_cash[0] = 777;
  t.s.holders.coin[1] = 400;
  open(t.w, t.s);
  const auto& coin = t.s.holders.coin;
  EXPECT_EQ(coin[0] + coin[3] + coin[4], 1'000'008);
  EXPECT_NEAR(static_cast<double>(coin[3]), 0.225 * 1'000'003, 1);
  EXPECT_NEAR(static_cast<double>(coin[4] - 5), 0.125 * 1'000'003, 1);
  EXPECT_EQ(coin[1], 400);
  const auto& cash = t.s.markets.usual_cash;
  EXPECT_EQ(cash[0] + cash[3] + cash[4], 777);
  EXPECT_NEAR(static_cast<double>(cash[3]), 0.225 * 777, 1);
}

TEST(CountyOpening, ExpectedDemandWeighsTheSplitAndTheBorderDrawStaysWithTheSeat) {
  Opened t;
  t.s.markets.extend(2);
  market::Curves scratch = curves_of(t.w, t.s.markets);
  // Rice: the seat expects 10 a day, Lu 30, Qi less than nothing; the border draws 40.
  const std::vector<std::vector<double>> expected = {{10, 0, 0}, {30, 0, 0}, {-5, 0, 0}};
  const std::vector<double> draw = {40, 0, 0};
  opening::province(t.w, t.s, scratch, 0, expected, draw);
  const market::Markets& m = t.s.markets;
  // Demand weights 0.25 / 0.75 / 0; usual-demand weights halved by the draw, and the
  // seat takes the draw's half: 0.625 / 0.375 / 0.
  EXPECT_DOUBLE_EQ(m.demand[t.cell(3, kRice)], 35 * 0.75);
  EXPECT_DOUBLE_EQ(m.demand[t.cell(0, kRice)], 35 * 0.25);
  EXPECT_DOUBLE_EQ(m.usual[t.cell(3, kRice)], 40 * 0.375);
  EXPECT_DOUBLE_EQ(m.usual[t.cell(0, kRice)], 40 * 0.625);
  EXPECT_EQ(m.stock[t.cell(3, kRice)], 1875 * ids::kUnit + 3);
  EXPECT_EQ(m.stock[t.cell(4, kRice)], 0);
  EXPECT_EQ(m.demand[t.cell(4, kRice)], 0);
  // Silk, expected nowhere, still goes by the townsfolk.
  EXPECT_DOUBLE_EQ(m.usual[t.cell(3, kSilk)], 0.06 * 0.15);
  const std::vector<double> after = prices(t.w, m);
  for (std::size_t mk : {0u, 3u, 4u})
    EXPECT_NEAR(after[mk * kGoods + kRice], t.p0(kRice), t.p0(kRice) * 1e-8) << mk;
}

TEST(CountyOpening, OpensOnceAndOnlyWhereThereAreCounties) {
  Opened t;
  open(t.w, t.s);
  const market::Markets once = t.s.markets;
  const std::vector<std::int64_t> coin = t.s.holders.coin;
  open(t.w, t.s);
  EXPECT_EQ(t.s.markets, once) << "a grid that has its county rows is left alone";
  EXPECT_EQ(t.s.holders.coin, coin);

  world::World bare = two_provinces();
  bare.counties = CountyWorld{};
  bare.counties.first_county = 3;
  bare.county_count = 0;
  state::State s = unopened(bare);
  const market::Markets grid = s.markets;
  open(bare, s);
  EXPECT_EQ(s.markets, grid) << "no counties, no rows";

  state::State empty{};
  open(t.w, empty);
  EXPECT_EQ(empty.markets.markets(), 0u) << "a grid the population has not opened yet";
}

TEST(CountyFirstDay, DayZeroLiftsTheFixedCurvesOfProvincesWithCountiesAndTheirCounties) {
  Opened t;
  const std::size_t west_salt = t.cell(1, kSalt);
  t.s.markets.set_reference[west_salt] = 8;
  t.s.markets.set_price[west_salt] = 1;
  open(t.w, t.s);
  derived::Derived d = derived::Derived::make_default();
  d.curves = curves_of(t.w, t.s.markets);
  const market::Markets opened = t.s.markets;

  t.s.day = 1;
  start_first_day(t.w, t.s, d);
  EXPECT_EQ(t.s.markets, opened) << "only the first day";

  t.s.day = 0;
  start_first_day(t.w, t.s, d);
  const market::Markets& m = t.s.markets;
  for (std::size_t mk : {0u, 3u, 4u})
    for (std::size_t g = 0; g < kGoods; ++g) {
      const std::size_t c = t.cell(mk, g);
      EXPECT_EQ(m.set_reference[c], 0) << mk << " " << g;
      EXPECT_EQ(m.set_price[c], 0) << mk << " " << g;
      EXPECT_EQ(m.set_shift[c], 0) << mk << " " << g;
      EXPECT_EQ(d.curves.dirty[c], opened.set_reference[c] > 0 ? 1 : 0) << mk << " " << g;
    }
  EXPECT_EQ(m.set_reference[west_salt], 8) << "west has no counties";
  EXPECT_EQ(m.stock, opened.stock);

  // Before the counties open there is nothing to lift.
  Opened fresh;
  derived::Derived d2 = derived::Derived::make_default();
  d2.curves = curves_of(fresh.w, fresh.s.markets);
  start_first_day(fresh.w, fresh.s, d2);
  EXPECT_EQ(fresh.s.markets, fresh.grid_before);
}

TEST(CountySampleEra, EveryCountyOpensAtItsProvincesPrice) {
  const world::World& w = testing::sample_world();
  ASSERT_GE(w.counties.counties.size(), 4u);
  const std::size_t goods = w.goods.size();
  state::State s = state::State::make(w, 11);
  s.markets = market::Markets::make(w.first_county(), goods);
  market::Markets& m = s.markets;
  for (std::size_t mk = 0; mk < w.province_count; ++mk)
    for (std::size_t g = 0; g < goods; ++g) {
      const std::size_t c = m.cell(Mkt{static_cast<std::uint16_t>(mk)}, Good{static_cast<std::uint16_t>(g)});
      const double demand = 3.0 + static_cast<double>((mk * 7 + g * 3) % 11);
      m.usual[c] = demand;
      m.demand[c] = demand * 0.9;
      m.inflow[c] = demand * 20;
      m.stock[c] = ids::qty(demand * static_cast<double>(10 + (mk + g) % 50));
      // Capped cells quote the cap, which the counties do not inherit.
      if ((mk + g) % 4 == 0) m.cap[c] = 0.5;
    }
  const std::vector<double> before = prices(w, m);
  const std::int64_t coin_before = std::accumulate(s.holders.coin.begin(), s.holders.coin.end(), std::int64_t{0});
  open(w, s);
  ASSERT_EQ(m.markets(), w.all_markets);
  const std::vector<double> after = prices(w, m);
  for (std::size_t i = 0; i < w.counties.counties.size(); ++i) {
    const std::size_t mk = w.first_county() + i, p = w.counties.counties[i].prefecture.i();
    for (std::size_t g = 0; g < goods; ++g) {
      const double p0 = before[p * goods + g];
      EXPECT_NEAR(after[mk * goods + g], p0, p0 * 1e-8) << w.counties.counties[i].id << " " << g;
      EXPECT_NEAR(after[p * goods + g], p0, p0 * 1e-8) << p << " " << g;
    }
  }
  EXPECT_EQ(std::accumulate(s.holders.coin.begin(), s.holders.coin.end(), std::int64_t{0}),
            coin_before);
  EXPECT_EQ(in_era(testing::sample_era()), w.counties.counties.size());
}

TEST(CountyRoads, LayingAgainLeavesOneEdgePerCountyWithARoad) {
  world::World w = testing::sample_world();
  const std::vector<world::Route> routes = w.routes;
  const CountyWorld laid = w.counties;
  lay_roads(w);
  lay_roads(w);
  EXPECT_EQ(w.routes.size(), routes.size());
  EXPECT_EQ(w.counties, laid);
  ASSERT_EQ(w.paths.county_links.size(), w.counties.counties.size());
  std::size_t roads = 0;
  for (std::size_t i = 0; i < w.counties.counties.size(); ++i) {
    const County& county = w.counties.counties[i];
    const Mkt market{static_cast<std::uint16_t>(w.first_county() + i)};
    const auto edges = std::count_if(w.routes.begin(), w.routes.end(), [&](const world::Route& r) {
      return r.b == market || r.a == market;
    });
    EXPECT_EQ(edges, county.road ? 1 : 0) << county.id;
    EXPECT_EQ(w.paths.county_links[i].linked, county.road.has_value()) << county.id;
    if (!county.road) continue;
    ++roads;
    const world::Route& r = w.routes[*w.counties.road_edges[i]];
    EXPECT_EQ(r.a, county.prefecture) << county.id;
    EXPECT_EQ(r.b, market) << county.id;
    EXPECT_EQ(r.km, county.road->km) << county.id;
  }
  EXPECT_EQ(w.counties.roads_to - w.counties.roads_from, roads);
}

// Cutting the county roads and laying them again leaves no path naming an edge that is
// gone or another edge than before: every path of the world laid once is the same path of
// the world laid twice, and each of its edges joins the places it passes.
TEST(CountyRoads, NoPathKeepsAStaleEdgeAfterTheRoadsAreLaidAgain) {
  const world::World& once = testing::sample_world();
  world::World twice = once;
  lay_roads(twice);
  lay_roads(twice);
  std::size_t through_counties = 0;
  for (std::size_t from = 0; from < once.all_markets; ++from)
    for (std::size_t to = 0; to < once.all_markets; ++to)
      for (const bool laden : {true, false}) {
        const auto before = once.paths.path_edges(15, from, to, laden, once.routes);
        const auto after = twice.paths.path_edges(15, from, to, laden, twice.routes);
        ASSERT_EQ(after, before) << from << " to " << to;
        std::size_t at = from;
        for (const ids::Edge e : after) {
          ASSERT_LT(e.i(), twice.routes.size()) << from << " to " << to;
          const world::Route& r = twice.routes[e.i()];
          ASSERT_TRUE(r.a.i() == at || r.b.i() == at) << from << " to " << to;
          at = r.a.i() == at ? r.b.i() : r.a.i();
          if (e.i() >= twice.counties.roads_from) ++through_counties;
        }
        if (!after.empty()) {
          EXPECT_EQ(at, to) << from << " to " << to;
        }
      }
  EXPECT_GT(through_counties, 0U) << "no path used a county road";
}

TEST(CountiesInEra, CountsTheRowsOfTheErasProvinces) {
  era::Era e;
  e.provinces.resize(2);
  e.provinces[0].id = "east";
  e.provinces[1].id = "west";
  EXPECT_EQ(in_era(e), 0u) << "no counties file";
  const std::pair<const char*, std::size_t> cases[] = {
      {R"({"counties": {"provinces": [
          {"province": "east", "seat": {"parts": {}}, "counties": [
            {"id": "a", "name": "A", "parts": {}}, {"id": "b", "name": "B", "parts": {}}]},
          {"province": "nowhere", "seat": {"parts": {}}, "counties": [
            {"id": "c", "name": "C", "parts": {}}]},
          {"province": "east", "seat": {"parts": {}}, "counties": [
            {"id": "d", "name": "D", "parts": {}}]},
          {"province": "west", "seat": {"parts": {}}}]}})",
       1},  // a repeated province counts its later row, as the world keeps it; an unknown
           // one not at all
      {R"({"counties": {"provinces": [{"province": "east", "seat": {"parts": {}}, "counties": [
          {"id": "a", "name": "A", "road": "boat", "km": 3, "parts": {}}]}]}})",
       1},  // the values are the world's to judge
      {R"({"counties": {"provinces": [{"province": "east"}]}})", 0},
      {R"({"counties": )", 0},
  };
  for (auto [text, want] : cases) {
    e.counties = json::RawText{text};
    EXPECT_EQ(in_era(e), want) << text;
  }
}

}  // namespace t_counties_markets
}  // namespace sim::counties
