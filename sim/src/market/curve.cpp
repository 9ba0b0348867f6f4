#include "market/curve.hpp"

#include <cmath>
#include <limits>

#include "core/result.hpp"
#include "v8math.hpp"
#include "world.hpp"

namespace sim::market::curve {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The exponent within which the integral takes its logarithmic form.
constexpr double kLogBand = 1e-9;

}  // namespace

Curve Curve::make(double exponent, double price, double shift, double reference, double cap,
                  double usual_stock) {
  Curve c;
  const double floor = 1e-12 * reference;
  const double hs = shift >= floor ? shift : floor;
  c.exponent = exponent;
  c.price = price;
  c.shift = shift;
  c.reference = reference;
  c.cap = cap;
  c.usual_stock = usual_stock;
  c.floor_shift = hs;
  c.one_minus_exponent = 1 - exponent;
  c.scale = v8math::pow(reference, exponent) * price;
  c.floor_power = v8math::pow(hs, 1 - exponent);
  c.cap_stock = -1;
  if (cap == kInf) return c;
  const double p0 = price * v8math::pow(std::fmax(floor, shift) / reference, -exponent);
  if (p0 > cap)
    c.cap_stock = cap <= 0 ? kInf
                           : std::fmax(reference * v8math::pow(price / cap, 1 / exponent) - shift, 0.0);
  return c;
}

double Curve::factor(double s) const {
  const double least = 1e-12 * reference;
  double x = std::fmax(s, 0.0) + shift;
  if (!(x >= least)) x = least;
  return std::fmin(price * v8math::pow(x / reference, -exponent), cap);
}

double Curve::uncapped_area(double x) const {
  if (std::fabs(exponent - 1) < kLogBand)
    return scale * v8math::log((x + floor_shift) / floor_shift);
  return scale * (v8math::pow(x + floor_shift, one_minus_exponent) - floor_power) /
         one_minus_exponent;
}

double Curve::area(double s) const {
  if (s <= 0) return 0;
  const double c = cap_stock;
  if (c >= 0) {
    if (s <= c) return cap * s;
    return cap * c + uncapped_area(s) - (c <= 0 ? 0.0 : uncapped_area(c));
  }
  return uncapped_area(s);
}

double Curve::area_inv(double a) const {
  if (a <= 0) return 0;
  const double c = cap_stock;
  if (c >= 0) {
    if (c * cap >= a) return a / cap;
    a = a - c * cap + (c <= 0 ? 0.0 : uncapped_area(c));
    if (a <= 0) return 0;
  }
  double x;
  if (std::fabs(exponent - 1) < kLogBand) {
    x = v8math::exp(a / scale) * floor_shift;
  } else {
    const double y = a * one_minus_exponent / scale + floor_power;
    if (y <= 0) return kInf;
    x = v8math::pow(y, 1 / one_minus_exponent);
  }
  return std::fmax(x - floor_shift, 0.0);
}

double Curve::raw_stock_at(double p) const {
  if (!(p > 0)) return kInf;
  return std::fmax(reference * v8math::pow(price / p, 1 / exponent) - shift, 0.0);
}

namespace {

// x limited to [0, bound]; the bound must be a number.
double clamp_to(double x, double bound) {
  if (std::isnan(bound)) fatal("price curve: a quantity limit that is not a number");
  return std::fmin(bound, std::fmax(x, 0.0));
}

}  // namespace

double Curve::units_for_cash(double s, double f, double cash, double q, double m) const {
  if (cash <= 0 || q <= 0 || !(m > 0)) return 0;
  const double a0 = area(s);
  const double value = (area(s + q) - a0) * f * m;
  if (cash >= value) return q;
  const double x = area_inv(cash / (f * m) + a0);
  return clamp_to(x - s, q);
}

double Curve::units_for_money(double s, double f, double money, double q) const {
  if (money <= 0) return 0;
  const double most = std::fmin(s, q);
  if (most <= 0) return 0;
  const double a0 = area(s);
  const double cost = (a0 - area(std::fmax(s - most, 0.0))) * f;
  if (money >= cost) return most;
  const double x = area_inv(a0 - money / f);
  return clamp_to(s - x, most);
}

Curve work(const CurveCfg& cfg, std::size_t row, std::size_t good, const Inputs& in) {
  if (good >= cfg.exponents.size() || good >= cfg.grain.size())
    fatal("price curve: a good beyond the curve settings");
  const double demand = std::fmax(in[0], cfg.min_demand);
  const double usual_stock = demand * (cfg.grain[good] != 0 ? cfg.quote_days : cfg.working_days);
  double exponent, price, shift, reference;
  if (in[7] > 0) {
    exponent = cfg.exponents[good];
    for (const Response& r : cfg.responses) {
      if (r.market == row && r.good == good) {
        exponent = r.exponent;
        break;
      }
    }
    price = in[5];
    shift = in[6];
    reference = in[7];
  } else {
    shift = demand * cfg.inflow_days;
    reference = usual_stock + shift;
    price = 1;
    exponent = cfg.min_demand >= in[2] / cfg.backlog_days + in[1] ? cfg.quiet_exponent
                                                                  : cfg.exponents[good];
  }
  const double cap = std::fmin(in[3] > 0 ? in[3] : kInf, in[4] > 0 ? in[4] : kInf);
  return Curve::make(exponent, price, shift, reference, cap, usual_stock);
}

CurveCfg CurveCfg::from_world(const world::World& world) {
  const auto& s = world.settings.settings.curve;
  CurveCfg cfg;
  cfg.exponents = world.curve_exponents;
  cfg.grain.reserve(world.goods.size());
  for (const world::GoodInfo& g : world.goods) cfg.grain.push_back(g.grain ? 1 : 0);
  cfg.provinces = world.province_count;
  cfg.first_county = world.first_county();
  cfg.end_county = cfg.first_county + world.county_count;
  cfg.working_days = s.working_days;
  cfg.quote_days = s.quote_days;
  cfg.inflow_days = s.inflow_days;
  cfg.min_demand = s.min_demand;
  cfg.backlog_days = s.backlog_days;
  cfg.demand_days = s.demand_days;
  cfg.usual_days = s.usual_days;
  cfg.quiet_exponent = 1 / s.elasticity.luxury;
  cfg.middle_exponent = 1 / s.elasticity.middle;
  return cfg;
}

}  // namespace sim::market::curve
