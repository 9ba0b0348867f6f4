#pragma once
// The price curve of a market cell and the settings cells' curves are built from.
// Prices are in curve units (1 at a normal cell's reference stock); stocks are in units
// of the good.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::market::curve {

// An isoelastic curve with a ceiling: price K × (s + h)^(−r) at stock s, never above `cap`.
// The fields after `usual_stock` are worked out once by `make` so that a price, an area
// or its inverse takes one power, logarithm or exponential. Default: the placeholder of
// a cell not built yet, `make(1, 1, 0, 0, +inf, 0)`.
struct Curve {
  double exponent = 1;  // r
  double price = 1;     // b, at the reference stock
  double shift = 0;     // h
  double reference = 0; // l
  double cap = std::numeric_limits<double>::infinity();  // +inf: none
  double usual_stock = 0;
  double floor_shift = 0;  // hs: h, but at least 1e-12 × l
  double one_minus_exponent = 0;
  double scale = 0;        // K = b × l^r
  double floor_power = 1;  // H = hs^(1 − r)
  double cap_stock = -1;   // below it the cap binds; −1 never, +inf always
  bool operator==(const Curve&) const = default;

  // A cap of 0 or below binds at every stock.
  static Curve make(double exponent, double price, double shift, double reference, double cap,
                    double usual_stock);
  // The capped price at stock s.
  double factor(double s) const;
  // The integral of the capped price from stock 0 to s.
  double area(double s) const;
  // The stock at which `area` reaches a; +inf when the curve never does.
  double area_inv(double a) const;
  // The stock at which the uncapped curve gives price p; +inf for p not above 0.
  double raw_stock_at(double p) const;
  // Units (at most q) a market at stock s takes from a seller when its buyers can pay at
  // most `cash` wen, at price factor f and bid factor m. q must be a number.
  double units_for_cash(double s, double f, double cash, double q, double m) const;
  // Units a buyer gets out of a market at stock s for at most `money` wen; q not a number
  // means no limit but the stock.
  double units_for_money(double s, double f, double money, double q) const;

 private:
  double uncapped_area(double x) const;
};

// A set-price response of one cell: the exponent of its fixed curve, and whether
// purchases there count as asks.
struct Response {
  std::uint64_t market = 0;
  std::uint64_t good = 0;
  double exponent = 0;
  std::uint8_t flag = 0;  // 1: purchases count as asks
  SIM_FIELDS(market, good, exponent, flag)
  bool operator==(const Response&) const = default;
};

struct CurveCfg {
  std::vector<double> exponents;      // per good
  std::vector<std::uint8_t> grain;    // per good: 1 for grain goods
  std::vector<Response> responses;    // fixed-curve exponents by cell, in order
  std::uint64_t provinces = 0;        // rows [0, provinces) are province markets
  std::uint64_t first_county = 0;     // rows [first_county, end_county) are county markets
  std::uint64_t end_county = 0;
  double working_days = 60;
  double quote_days = 10;
  double inflow_days = 90;
  double min_demand = 0.05;
  double backlog_days = 30;
  double demand_days = 10;
  double usual_days = 360;
  double quiet_exponent = 1;      // for cells with neither demand nor inflow
  double middle_exponent = 1 / 0.7;
  bool operator==(const CurveCfg&) const = default;

  // Everything from the world and its settings; no responses.
  static CurveCfg from_world(const world::World& world);
  std::size_t goods() const { return exponents.size(); }
  // Province and county rows build their curves from usual demand.
  bool realm_row(std::size_t row) const {
    return row < provinces || (row >= first_county && row < end_county);
  }
};

// The eight inputs of a cell's curve: the demand it is built from, demand, inflow, cap,
// second cap, set price, set shift, set reference.
using Inputs = std::array<double, 8>;

}  // namespace sim::market::curve
