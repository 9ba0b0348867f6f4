#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../least_world.hpp"
#include "market/curve.hpp"
#include "world.hpp"

namespace t_market_curve {

using sim::market::curve::Curve;
using sim::market::curve::CurveCfg;
using sim::market::curve::Inputs;
using sim::market::curve::Response;
using sim::market::curve::work;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string hex(double x) { return fmt::format("{:016x}", std::bit_cast<std::uint64_t>(x)); }
std::string hex(std::uint64_t x) { return fmt::format("{:016x}", x); }

struct AtStock {
  double stock;
  std::uint64_t factor, area;
};
struct AtArea {
  double area;
  std::uint64_t stock;
};
struct Golden {
  const char* name;
  double r, b, h, l, cap;
  struct {
    std::uint64_t floor_shift, scale, floor_power, cap_stock;
  } bits;
  std::vector<AtStock> stocks;
  std::vector<AtArea> areas;
};

// Written by curve_ref.js beside this file: the script engine's own bits for the same
// formulas, so both our ports of pow/exp/log and the order of every operation are held.
const std::vector<Golden>& goldens() {
  static const std::vector<Golden> table = {
    {"uncapped grain", 2.5, 1, 27, 30.5, kInf,
     {0x403b000000000000, 0x40b411793a1f3251, 0x3f7d32052b8e89a8, 0xbff0000000000000},
     {{0, 0x3ff5b334a158c4f8, 0x0000000000000000}, {0.75, 0x3ff4436d8e205974, 0x3fef749125cec507}, {3.5, 0x3ff0000000000000, 0x4010511780ba2106}, {30.5, 0x3fca3ac04ab23ff2, 0x40308ead9f252670}, {400, 0x3f56574279f5bc4c, 0x4038063c6b2abb3f}},
     {{0.5, 0x3fd8012ee8baa600}, {12, 0x402ec473a1511560}, {33.3, 0x7ff0000000000000}}},
    {"uncapped luxury", 1.4285714285714286, 1.25, 4.5, 7.5, kInf,
     {0x4012000000000000, 0x40363ba4171934b3, 0x3fe0cbbc3e98dd7b, 0xbff0000000000000},
     {{0.001, 0x4004bd329a060790, 0x3f653d7b3824207e}, {3, 0x3ff4000000000000, 0x40156a2306334f29}, {7.5, 0x3fe4706373e6486b, 0x4022b0637846a8d9}, {91, 0x3fa0e4740ca5e1db, 0x4033e070950ba1bd}},
     {{0.000001, 0x3e99e0f50f000000}, {2, 0x3fec0e6d63d9ceb0}, {17, 0x4043d8d788f71d16}}},
    {"log form", 1, 1, 4.5, 7.5, kInf,
     {0x4012000000000000, 0x401e000000000000, 0x3ff0000000000000, 0xbff0000000000000},
     {{0.2, 0x3ff9882b93105726, 0x3fd4df7357952843}, {7.5, 0x3fe4000000000000, 0x401d6cc4c71b5d3c}, {1234.5, 0x3f78cb4ff6151338, 0x40451143601f4a21}},
     {{0.1, 0x3faeecfb8b641800}, {5, 0x40110f2890e9718e}, {80, 0x410790e919b240b9}}},
    {"nearly log", 1.0000000004, 1, 4.5, 7.5, kInf,
     {0x4012000000000000, 0x401e00000067d8ea, 0x3fefffffffad4ffe, 0xbff0000000000000},
     {{0.2, 0x3ff9882b9324d6f0, 0x3fd4df7357dd6908}, {7.5, 0x3fe3ffffffefd9ce, 0x401d6cc4c781387f}, {1234.5, 0x3f78cb4ff53b87b6, 0x4045114360683754}},
     {{0.1, 0x3faeecfb8af85380}, {5, 0x40110f289098896a}, {80, 0x410790e9164c1768}}},
    {"just off log", 1.000000002, 1, 4.5, 7.5, kInf,
     {0x4012000000000000, 0x401e000002073c8e, 0x3feffffffe628ff7, 0xbff0000000000000},
     {{0.2, 0x3ff9882b9376d61c, 0x3fd4df73263ada80}, {7.5, 0x3fe3ffffffaf4106, 0x401d6cc4ba2ea3f3}, {1234.5, 0x3f78cb4ff1d559b9, 0x404511435c85348f}},
     {{0.1, 0x3faeecfd69642200}, {5, 0x40110f28a38500e4}, {80, 0x410790e948f5b6ba}}},
    {"cap binds", 2.5, 1, 9, 21, 1.8,
     {0x4022000000000000, 0x409f93a9dcd56193, 0x3fa2f684bda12f68, 0x401e667c7d8f6fb8},
     {{0.5, 0x3ffccccccccccccd, 0x3feccccccccccccd}, {3, 0x3ffccccccccccccd, 0x401599999999999a}, {7, 0x3ffccccccccccccd, 0x4029333333333333}, {21, 0x3fda3cd72ed9866e, 0x403966a6ec546694}, {60, 0x3faa29d9ace73764, 0x403f3fe79c6f9a9c}},
     {{0.9, 0x3fe0000000000000}, {9, 0x4014000000000000}, {13, 0x401ce38e38e38e39}, {40, 0x7ff0000000000000}}},
    {"cap binds, small shift", 2.5, 3, 0.5, 40, 5,
     {0x3fe0000000000000, 0x40dda57764f7e304, 0x4006a09e667f3bcc, 0x40400dc9e9a1a3bf},
     {{1e-9, 0x4014000000000000, 0x3e35798ee2308c3a}, {2, 0x4014000000000000, 0x4024000000000000}, {30, 0x4014000000000000, 0x4062c00000000000}, {80, 0x3fe0b5513f63956f, 0x406e26b7491c3500}},
     {{1, 0x3fc999999999999a}, {60, 0x4028000000000000}, {140, 0x403c000000000000}, {170, 0x4041130c2345c7b0}}},
    {"cap above the curve", 2.5, 1, 9, 21, 40,
     {0x4022000000000000, 0x409f93a9dcd56193, 0x3fa2f684bda12f68, 0xbff0000000000000},
     {{0, 0x4020a20fbae87f41, 0x0000000000000000}, {4, 0x400a88589b6532f0, 0x403527cf330bdbe5}, {21, 0x3fda3cd72ed9866e, 0x4044d995f90ac1df}},
     {{3, 0x3fd84f0364ce4280}, {30, 0x401e72694aa4e2c4}}},
    {"fixed salt", 2.5, 37.5, 60, 180, 55,
     {0x404e000000000000, 0x416f1770f1ca88de, 0x3f61a05a47498fd8, 0x40579bb5458ec55e},
     {{0, 0x404b800000000000, 0x0000000000000000}, {0.25, 0x404b800000000000, 0x402b800000000000}, {50, 0x404b800000000000, 0x40a57c0000000000}, {120, 0x4042c00000000000, 0x40b8d45a4cf5d2ac}, {300, 0x401a8439a01d1a13, 0x40c218ae65b7804a}},
     {{5, 0x3fb745d1745d1746}, {900, 0x40305d1745d1745d}, {5000, 0x4056ba2e8ba2e8ba}, {9000, 0x40708d17d4247c59}}},
    {"small exponent", 0.4, 1, 3, 5, kInf,
     {0x4008000000000000, 0x3ffe755dd51afb08, 0x3ffeee504bc32424, 0xbff0000000000000},
     {{0, 0x3ff3a0938a211c32, 0x0000000000000000}, {1, 0x3ff17e693ae45eac, 0x3ff27d312b4cea27}, {5, 0x3fea840077c49188, 0x4013a89db048e4a4}, {50, 0x3fd8e451fb5a43b5, 0x403c38f30bc0e74f}},
     {{0.5, 0x3fdac9eccde935e8}, {4, 0x400f6a4b55526f5a}, {100, 0x407584a63503452f}}},
  };
  return table;
}

TEST(MarketCurve, MatchesTheEngineBitForBit) {
  for (const Golden& g : goldens()) {
    SCOPED_TRACE(g.name);
    const Curve c = Curve::make(g.r, g.b, g.h, g.l, g.cap, 7);
    EXPECT_EQ(hex(c.floor_shift), hex(g.bits.floor_shift));
    EXPECT_EQ(hex(c.scale), hex(g.bits.scale));
    EXPECT_EQ(hex(c.floor_power), hex(g.bits.floor_power));
    EXPECT_EQ(hex(c.cap_stock), hex(g.bits.cap_stock));
    EXPECT_EQ(c.one_minus_exponent, 1 - g.r);
    EXPECT_EQ(c.usual_stock, 7);
    for (const AtStock& s : g.stocks) {
      EXPECT_EQ(hex(c.factor(s.stock)), hex(s.factor)) << "factor at " << s.stock;
      EXPECT_EQ(hex(c.area(s.stock)), hex(s.area)) << "area at " << s.stock;
    }
    for (const AtArea& a : g.areas)
      EXPECT_EQ(hex(c.area_inv(a.area)), hex(a.stock)) << "area_inv of " << a.area;
  }
}

TEST(MarketCurve, AreaAndItsInverseUndoEachOther) {
  for (const Golden& g : goldens()) {
    SCOPED_TRACE(g.name);
    const Curve c = Curve::make(g.r, g.b, g.h, g.l, g.cap, 0);
    EXPECT_EQ(c.area(0), 0);
    EXPECT_EQ(c.area(-3), 0);
    EXPECT_EQ(c.area_inv(0), 0);
    EXPECT_EQ(c.area_inv(-1), 0);
    // Outside the logarithmic band the power form divides by 1 − r, so an exponent just
    // off 1 loses about one rounding step / |1 − r| on the way there and back.
    const double loss = std::fabs(1 - g.r) < 1e-9 ? 0 : 1e-15 / std::fabs(1 - g.r);
    for (double s : {0.25, 3.0, 17.5, 60.0}) {
      const double back = c.area_inv(c.area(s));
      EXPECT_NEAR(back, s, (1e-9 + loss) * (1 + s)) << "at stock " << s;
    }
  }
}

TEST(MarketCurve, LogarithmicFormMeetsThePowerForm) {
  // Either side of the band the power form holds; inside it the logarithm does, and the
  // two must agree as the exponent closes on 1.
  const Curve log_form = Curve::make(1, 1.5, 4.5, 12, kInf, 0);
  for (double r : {1 - 1e-7, 1 + 1e-7, 1 + 5e-10}) {
    const Curve near = Curve::make(r, 1.5, 4.5, 12, kInf, 0);
    for (double s : {0.1, 8.0, 500.0}) {
      EXPECT_NEAR(near.area(s), log_form.area(s), 1e-5 * log_form.area(s)) << r << " " << s;
      const double a = log_form.area(s);
      EXPECT_NEAR(near.area_inv(a), s, 1e-5 * s) << r << " " << s;
    }
  }
}

TEST(MarketCurve, CapAtOrBelowZeroBindsEverywhere) {
  for (double cap : {0.0, -2.0}) {
    const Curve c = Curve::make(2.5, 1, 9, 21, cap, 0);
    EXPECT_EQ(c.cap_stock, kInf);
    EXPECT_EQ(c.factor(0), cap);
    EXPECT_EQ(c.factor(1e6), cap);
    EXPECT_EQ(c.area(4), cap * 4);
  }
  // A cap the curve never reaches leaves it uncapped; one it reaches binds up to the
  // stock where the curve falls to it, and the price is flat there.
  EXPECT_EQ(Curve::make(2.5, 1, 9, 21, 100, 0).cap_stock, -1);
  const Curve c = Curve::make(2.5, 1, 9, 21, 1.8, 0);
  EXPECT_GT(c.cap_stock, 0);
  EXPECT_EQ(c.factor(0), 1.8);
  EXPECT_EQ(c.factor(c.cap_stock * 0.999), 1.8);
  EXPECT_LT(c.factor(c.cap_stock * 1.001), 1.8);
  EXPECT_NEAR(c.factor(c.cap_stock), 1.8, 1e-12);
  EXPECT_EQ(c.area(c.cap_stock / 2), 1.8 * (c.cap_stock / 2));
  EXPECT_EQ(c.area_inv(0.9), 0.9 / 1.8);
}

TEST(MarketCurve, PlaceholderIsTheDefault) {
  const Curve c = Curve::make(1, 1, 0, 0, kInf, 0);
  EXPECT_EQ(c, Curve{});
  EXPECT_EQ(c.floor_shift, 0);
  EXPECT_EQ(c.one_minus_exponent, 0);
  EXPECT_EQ(c.scale, 0);
  EXPECT_EQ(c.floor_power, 1);
  EXPECT_EQ(c.cap_stock, -1);
}

TEST(MarketCurve, FactorTakesTheFloorForOddStocksAndShifts) {
  const Curve c = Curve::make(2, 1, 3, 6, kInf, 0);
  EXPECT_EQ(c.factor(-5), c.factor(0));
  EXPECT_EQ(c.factor(kNaN), c.factor(0));
  EXPECT_EQ(c.factor(3), 1);
  // A shift that is not a number falls to the floor of 1e-12 × reference.
  const Curve odd = Curve::make(2, 1, kNaN, 6, kInf, 0);
  EXPECT_EQ(odd.floor_shift, 6e-12);
  EXPECT_DOUBLE_EQ(odd.factor(1), 1e24);
}

TEST(MarketCurve, RawStockAtAPrice) {
  const Curve c = Curve::make(2.5, 1, 9, 21, 1.2, 0);
  EXPECT_EQ(c.raw_stock_at(0), kInf);
  EXPECT_EQ(c.raw_stock_at(-1), kInf);
  EXPECT_EQ(c.raw_stock_at(kNaN), kInf);
  EXPECT_EQ(c.raw_stock_at(1), 12);
  // Above the curve's price at stock 0 the stock is 0; the cap does not enter.
  EXPECT_EQ(c.raw_stock_at(50), 0);
  EXPECT_NEAR(c.factor(c.raw_stock_at(0.3)), 0.3, 1e-12);
}

TEST(MarketCurve, UnitsForCash) {
  const Curve c = Curve::make(2.5, 1, 9, 21, kInf, 0);
  const double s = 10, f = 40;
  const double all = (c.area(s + 5) - c.area(s)) * f;
  EXPECT_EQ(c.units_for_cash(s, f, 0, 5, 1), 0);
  EXPECT_EQ(c.units_for_cash(s, f, 100, 0, 1), 0);
  EXPECT_EQ(c.units_for_cash(s, f, 100, 5, 0), 0);
  EXPECT_EQ(c.units_for_cash(s, f, 100, 5, kNaN), 0);
  EXPECT_EQ(c.units_for_cash(s, f, all, 5, 1), 5);
  const double half = c.units_for_cash(s, f, all / 2, 5, 1);
  // The price falls as the stock grows: the first units sold fetch the most, so half
  // the lot's value is reached before half the lot.
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 2.5);
  EXPECT_NEAR((c.area(s + half) - c.area(s)) * f, all / 2, 1e-9 * all);
  // At half the bid the same cash buys the whole lot's worth at half price.
  EXPECT_EQ(c.units_for_cash(s, f, all / 2, 5, 0.5), 5);
}

TEST(MarketCurve, UnitsForMoney) {
  const Curve c = Curve::make(2.5, 1, 9, 21, 1.5, 0);
  const double s = 10, f = 40;
  const double cost = (c.area(s) - c.area(s - 6)) * f;
  EXPECT_EQ(c.units_for_money(s, f, 0, 6), 0);
  EXPECT_EQ(c.units_for_money(0, f, 100, 6), 0);
  EXPECT_EQ(c.units_for_money(s, f, cost, 6), 6);
  EXPECT_EQ(c.units_for_money(s, f, 1e12, kNaN), s);  // no limit but the stock
  EXPECT_EQ(c.units_for_money(s, f, 1e12, 40), s);
  const double part = c.units_for_money(s, f, cost / 3, 6);
  // The price rises as the stock falls: the first units bought are the cheapest, so a
  // third of the cost buys more than a third of the units.
  EXPECT_GT(part, 2);
  EXPECT_LT(part, 6);
  EXPECT_NEAR((c.area(s) - c.area(s - part)) * f, cost / 3, 1e-9 * cost);
}

TEST(MarketCurveDeathTest, UnitsForCashWithoutALimitStops) {
  const Curve c = Curve::make(2.5, 1, 9, 21, kInf, 0);
  EXPECT_DEATH(c.units_for_cash(10, 40, 5, kNaN, 1), "quantity limit");
}

CurveCfg cfg() {
  CurveCfg c;
  c.exponents = {2.5, 1 / 0.7, 2.5};
  c.grain = {1, 0, 0};
  c.responses = {{0, 2, 9.0, 1}, {1, 2, 4.0, 1}, {1, 2, 5.0, 0}};
  c.provinces = 2;
  c.first_county = 3;
  c.end_county = 5;
  return c;
}

TEST(MarketCurve, WorkBuildsFromDemandAndInflow) {
  const CurveCfg k = cfg();
  struct Case {
    const char* name;
    std::size_t row, good;
    Inputs in;
    double exponent, price, shift, reference, cap, usual_stock;
  };
  const double least = 0.05;
  const Case cases[] = {
      // Grain keeps quote days of stock, other goods working days.
      {"grain", 0, 0, {2, 2, 0, 0, 0, 0, 0, 0}, 2.5, 1, 180, 200, kInf, 20},
      {"middle", 0, 1, {2, 2, 0, 0, 0, 0, 0, 0}, 1 / 0.7, 1, 180, 300, kInf, 120},
      // Neither demand nor inflow above the floor: the quiet exponent at the least demand.
      {"quiet grain", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, least * 90, least * 10 + least * 90,
       kInf, least * 10},
      {"quiet other", 0, 1, {kNaN, 0.02, 0.6, 0, 0, 0, 0, 0}, 1, 1, least * 90,
       least * 60 + least * 90, kInf, least * 60},
      {"inflow wakes it", 0, 1, {0, 0, 1.6, 0, 0, 0, 0, 0}, 1 / 0.7, 1, least * 90,
       least * 60 + least * 90, kInf, least * 60},
      // Ceilings at or below 0 are none; the smaller of two counts.
      {"caps", 0, 1, {2, 2, 0, 3, -1, 0, 0, 0}, 1 / 0.7, 1, 180, 300, 3, 120},
      {"two caps", 0, 1, {2, 2, 0, 3, 2.5, 0, 0, 0}, 1 / 0.7, 1, 180, 300, 2.5, 120},
      // A fixed curve takes its own figures and the first response of its cell.
      {"fixed", 1, 2, {2, 2, 0, 0, 0, 30, 4, 9}, 4, 30, 4, 9, kInf, 120},
      {"fixed, no response", 2, 2, {2, 2, 0, 0, 0, 30, 4, 9}, 2.5, 30, 4, 9, kInf, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Curve got = work(k, c.row, c.good, c.in);
    const Curve want =
        Curve::make(c.exponent, c.price, c.shift, c.reference, c.cap, c.usual_stock);
    EXPECT_EQ(got, want);
  }
}

TEST(MarketCurveDeathTest, WorkOnAGoodBeyondTheSettingsStops) {
  EXPECT_DEATH(work(cfg(), 0, 3, Inputs{}), "beyond the curve settings");
}

TEST(MarketCurve, SettingsFromTheWorld) {
  sim::world::World w = sim::testing::least_world();
  w.goods[1].grain = true;
  w.county_count = 2;
  w.curve_exponents = {2.5, 2.5, 1.25, 1};
  auto& k = w.settings.settings.curve;
  k.working_days = 45;
  k.quote_days = 7;
  k.inflow_days = 80;
  k.min_demand = 0.1;
  k.backlog_days = 20;
  k.demand_days = 12;
  k.usual_days = 300;
  k.elasticity.luxury = 0.8;
  k.elasticity.middle = 0.5;
  k.elasticity.grain = 0.25;  // reaches the cells only through the world's exponents

  const CurveCfg c = CurveCfg::from_world(w);
  EXPECT_EQ(c.exponents, w.curve_exponents);
  EXPECT_EQ(c.grain, (std::vector<std::uint8_t>{0, 1, 0, 0}));
  EXPECT_TRUE(c.responses.empty());
  EXPECT_EQ(c.provinces, 3u);
  EXPECT_EQ(c.first_county, 3u);
  EXPECT_EQ(c.end_county, 5u);
  EXPECT_EQ((std::vector<double>{c.working_days, c.quote_days, c.inflow_days, c.min_demand,
                                 c.backlog_days, c.demand_days, c.usual_days}),
            (std::vector<double>{45, 7, 80, 0.1, 20, 12, 300}));
  EXPECT_EQ(c.quiet_exponent, 1 / 0.8);
  EXPECT_EQ(c.middle_exponent, 1 / 0.5);
}

}  // namespace t_market_curve
