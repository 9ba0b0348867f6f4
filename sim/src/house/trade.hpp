#pragma once
// The selling and buying engines of a house at one market. A `Sale` or a `Purchase` is made,
// quoted (or turned into a line for the pooled day price), then finished once with that
// quote or fill. Reckoning makes the figures only and changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bargain/terms_rec.hpp"
#include "core/result.hpp"
#include "house/trade_rec.hpp"
#include "ids.hpp"
#include "market/curve_rec.hpp"
#include "market/day_price.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::house::trade {

// The goods skill of the man leading a trade: 0.5 when nobody leads, else 1 − exp(−p / scale)
// over his goods practice; 0 for a man who is neither kin nor a hired hand of the house.
double goods_skill(const state::State& state, ids::HouseIx house, bool leads, std::uint32_t man,
                   double scale);
// The trading man's name: a kin, a hired hand or a firm agent serving the house.
std::optional<std::string> trader_name(const state::State& state, ids::HouseIx house,
                                       std::uint32_t man);
// What the convoy at that position can still load, in jin; +inf without transport, may be
// negative.
double convoy_room(const world::World& world, const state::State& state, ids::HouseIx house,
                   std::size_t convoy);

// The conduct asked of a sale: honest, bad goods asked, or the automation decides.
enum class Conduct : std::uint8_t { Honest = 0, Bad = 1, Automation = 2 };

struct Sale {
  std::optional<double> margin;  // percent agreed with the broker for this good
  bargain::Terms terms;
  bool leads = false;
  std::uint32_t man = 0;
  std::optional<Place> source;
  double cut_share = 0;
  double pocket_share = 0;
  double broker_share = 0;  // t
  double factor = 1;
  market::curve::Curve cell_curve;
  market::curve::Curve pricing_curve;
  double floor = 0;
  double min_net = 0;  // wen per unit the seller must net at the margin; 0: no limit
  ids::HouseIx house;
  ids::Mkt market;
  ids::Good good;
  bool plain = false;
  bool through_host = false;

  // Takes the cell's fresh curve, which may rebuild it in the curve cache.
  static Sale make(const world::World& world, const state::State& state,
                   derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                   ids::Good good, bool leads, std::uint32_t man, std::optional<double> margin,
                   bool plain, bool reckon, double min_net, double factor);
  // `wanted` in units; NaN: no limit.
  SaleQuote quote(const world::World& world, const state::State& state,
                  const derived::Derived& derived, double wanted) const;
  SellLine line(const world::World& world, const state::State& state, ids::Qty units) const;
  // `place`: the convoy whose goods are handled, else the warehouse at the market.
  Result<TradeDone> finish(const world::World& world, state::State& state,
                           derived::Derived& derived, const SaleQuote& quote, double above_cap,
                           bool reckon, Conduct conduct, bool official,
                           std::optional<std::uint32_t> place) const;
};

Result<TradeDone> sell(const world::World& world, state::State& state, derived::Derived& derived,
                       ids::HouseIx house, ids::Mkt market, ids::Good good, bool leads,
                       std::uint32_t man, bool plain, bool reckon, double wanted, double min_net,
                       double factor);
Result<TradeDone> sell_with_conduct(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    ids::Mkt market, ids::Good good, double wanted);
Result<TradeDone> sell_over_cap(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                                ids::Good good, ids::Qty units, bool leads, std::uint32_t man,
                                std::optional<double> margin, bool plain, Conduct conduct,
                                std::optional<std::uint32_t> place, double factor,
                                double above_cap);

// What the house's carrier purchases of a pool have taken from the cell so far.
struct Carried {
  ids::Qty units = 0;
  std::int64_t cost = 0;
  bool operator==(const Carried&) const = default;
};

struct Purchase {
  std::optional<double> margin;
  std::optional<std::int64_t> cash_limit;  // the bill may not exceed it
  bargain::Terms terms;
  bool leads = false;
  std::uint32_t man = 0;
  std::optional<Place> source;
  double cut_share = 0;
  double pocket_share = 0;
  ids::HouseIx house;
  ids::Mkt market;
  ids::Good good;
  bool plain = false;

  static Purchase make(const world::World& world, const state::State& state, ids::HouseIx house,
                       ids::Mkt market, ids::Good good, bool leads, std::uint32_t man,
                       std::optional<double> margin, bool plain, bool reckon,
                       std::optional<std::int64_t> cash_limit);
  double broker_share() const;
  PurchaseBill bill() const;
  // Whether the house's purses (and the cash limit) meet the bill of that cost.
  bool fits(const world::World& world, const state::State& state, double cost) const;
  // `wanted` in units (NaN: no limit), `max_price` wen per unit, `room` in jin.
  PurchaseQuote quote(const world::World& world, const state::State& state,
                      const derived::Derived& derived, double wanted, double max_price,
                      double room) const;
  market::day_price::BuyLine line(const world::World& world, const state::State& state,
                                  const derived::Derived& derived, double wanted,
                                  double max_price, double room) const;
  Result<TradeDone> finish(const world::World& world, state::State& state,
                           derived::Derived& derived, ids::Qty units, double cost,
                           double price_per_unit, bool reckon, Carried* carried) const;
};

// The payments of a purchase bill for that cost: (money area, whole wen).
std::vector<std::pair<ids::Area, std::int64_t>> payments(const PurchaseBill& bill,
                                                         const world::World& world,
                                                         const state::State& state, double cost);

}  // namespace sim::house::trade
