#pragma once
// The pooled day price: buyers of one good at one market on one day are filled as one
// purchase at one price, the filled quantity shared by their wants, limits and cash, and
// the cost of what was taken shared among them in whole wen.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "market/curve_rec.hpp"

namespace sim::market::day_price {

struct BuyLine {
  ids::Qty quantity = 0;  // millionths wanted
  double limit = 0;       // the highest price per unit (wen) the buyer accepts
  double cash = 0;
  // At price p the buyer's cost per unit is p × cost_factor + cost_extra.
  double cost_factor = 0;
  double cost_extra = 0;
  std::uint8_t priority = 0;  // filled before the others
};

struct Settlement {
  std::vector<ids::Qty> fills;  // per line, millionths
  double price = 0;             // wen per unit
  bool operator==(const Settlement&) const = default;
};

// The day price of taking q millionths out of a stock of S: the mean cost, but never below
// the price before nor above the price after the purchase.
double pool_price(ids::Qty stock, const curve::Curve& curve, double factor, ids::Qty q);
// What the line takes at price p, in millionths.
ids::Qty fill(const BuyLine& line, double p);
// How much each line gets of the stock, and at what price.
Settlement settle(ids::Qty stock, const curve::Curve& curve, std::span<const BuyLine> lines,
                  double factor);
// What each active line pays for what it took, in whole wen, and the day price.
std::pair<std::vector<std::int64_t>, double> reprice(ids::Qty stock, const curve::Curve& curve,
                                                     std::span<const ids::Qty> quantities,
                                                     std::span<const std::uint8_t> active,
                                                     double factor);
// Each weight when the amount covers them all, else amount × weight / sum truncated; what
// truncation leaves over is not handed out.
std::vector<ids::Qty> share_makers(ids::Qty amount, std::span<const ids::Qty> weights);

}  // namespace sim::market::day_price
