#pragma once
// The working records of a house's trade at one market: what a sale or a purchase gives,
// the line each offers the pooled day price, and the payments a purchase needs.
#include <cstdint>
#include <optional>
#include <variant>

#include "ids.hpp"
#include "market/curve_rec.hpp"
#include "orders_rec.hpp"

namespace sim::house::trade {

// Where the goods of a trade come from or go to: one of the house's convoys, by id, or
// its warehouse at a market.
struct AtConvoy {
  std::uint32_t convoy = 0;
  bool operator==(const AtConvoy&) const = default;
};
struct AtWarehouse {
  ids::Mkt market;
  bool operator==(const AtWarehouse&) const = default;
};
using Place = std::variant<AtConvoy, AtWarehouse>;

// What a finished sale or purchase did; all zero when nothing was done.
struct TradeDone {
  std::optional<sim::orders::Settlement> settlement;
  // Sale: units handed over (or forfeited). Purchase: units received after handling losses.
  ids::Qty first = 0;
  // Sale: the quoted units. Purchase: the units taken from the market.
  ids::Qty second = 0;
  // Sale: what the house keeps. Purchase: what it paid in all.
  std::int64_t net = 0;
  bool forfeited = false;
  bool operator==(const TradeDone&) const = default;
};

struct SaleQuote {
  std::optional<std::int64_t> fixed;  // proceeds the caller already knows, whole wen
  ids::Qty units = 0;
  double gross = 0;        // wen at curve prices
  double price_share = 0;  // 1 / (g + k·q), the landing divisors
  double mean_price = 0;
  bool operator==(const SaleQuote&) const = default;
};

// A sale's offer to the pooled day price.
struct SellLine {
  ids::Qty units = 0;
  double floor = 0;  // the lowest net price per unit the seller accepts
  market::curve::Curve curve;
  double factor = 1;
  bool known = false;  // at home at the market, or traded there recently
};

struct PurchaseQuote {
  ids::Qty units = 0;
  double cost = 0;  // wen at curve prices
  bool operator==(const PurchaseQuote&) const = default;
};

// What a purchase of some cost must pay, beside the cost itself.
struct PurchaseBill {
  double cut_share = 0;
  double broker_share = 0;
  double pocket_share = 0;
  ids::HouseIx house;
  ids::Mkt market;
  bool operator==(const PurchaseBill&) const = default;
};

}  // namespace sim::house::trade
