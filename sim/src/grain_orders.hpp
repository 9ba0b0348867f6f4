#pragma once
// Grain embargoes and price caps: orders made by events, written into the market grid and
// lifted on their day.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "grain_orders_rec.hpp"
#include "ids.hpp"
#include "market/curve_rec.hpp"
#include "market/curves_rec.hpp"
#include "market_rec.hpp"
#include "unlawful/plan_rec.hpp"

namespace boost::json {
class value;
}
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::trading_party {
struct ActTerms;
struct TradingParty;
}  // namespace sim::trading_party

namespace sim::grain_orders {

// Province lists hold names of provinces, "@" and a circuit's name, or "*". Dates are
// "YYYY-MM-DD" or "end".
struct EmbargoArg {
  std::optional<std::vector<std::string>> provinces;
  std::optional<std::vector<std::string>> to;
  std::optional<std::string> until;
  std::optional<std::string> id;
};

struct CapArg {
  std::optional<double> factor;
  std::optional<std::vector<std::string>> provinces;
  std::optional<std::string> until;
  std::optional<std::string> id;
  std::optional<bool> at_quote;
};

// The effects' arguments read from their JSON (an object of the keys above, or an array of
// the values in that order); "provinces" and "to" take one name or a list.
Result<EmbargoArg> read_embargo(const boost::json::value& v);
Result<CapArg> read_price_cap(const boost::json::value& v);

// A failing name or date is returned and nothing changes.
Status effect_embargo(const world::World& world, state::State& state, derived::Derived& derived,
                      const EmbargoArg& arg);
Status effect_price_cap(const world::World& world, state::State& state, derived::Derived& derived,
                        const CapArg& arg);

// Writes one order into the grid. Caps only tighten: a cell keeps the lower of two caps.
void apply(std::span<const ids::Good> grains, market::Markets& grid, market::Curves& curves,
           const GrainOrder& order);

// Lifts the orders whose day has come, clearing their markets, then applies the others
// again. Always succeeds.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The cell's cap when above 0, else positive infinity.
double cap(const market::Markets& grid, ids::Mkt m, ids::Good g);

// Whether carrying good g from f to t breaks an embargo on f.
bool breaks_embargo(const world::World& world, const market::Markets& grid, ids::Mkt f,
                    ids::Mkt t, ids::Good g);

// The grain goods of a cargo (units by good, in millionths) that break an embargo on the
// way from f to t, in the world's grain order; at least one millionth counts.
std::vector<ids::Good> grain_carried_out(const world::World& world, const market::Markets& grid,
                                         ids::Mkt f, ids::Mkt t, std::span<const ids::Qty> cargo);

// ---- the law on grain orders: "embargoGrain" and "cappedGrain" ----
// When the era's law has no such act, nothing here is unlawful.

// The act broken by carrying good g from f to t under an embargo, or none.
const unlawful::Act* carried(const world::World& world, const state::State& state, ids::Mkt f,
                             ids::Mkt t, ids::Good g);

struct CarriedOut {
  const unlawful::Act* act = nullptr;
  std::vector<ids::Good> goods;  // the grain carried, in the world's grain order
};
// The act and the grain of a cargo (millionths by good) carried out of an embargo on the
// way from f to t, or none.
std::optional<CarriedOut> carried_out(const world::World& world, const state::State& state,
                                      ids::Mkt f, ids::Mkt t, std::span<const ids::Qty> cargo);

// The law on a house's convoy leaving for `to` with grain under an embargo: whether it was
// caught; none when it breaks no embargo.
Result<std::optional<bool>> convoy_leaving(const world::World& world, state::State& state,
                                           derived::Derived& derived, ids::HouseIx house,
                                           std::size_t convoy, ids::Mkt to);

// The cell's curve as it would stand without its cap (keeping the second cap); none when
// the cell has no cap.
std::optional<market::curve::Curve> uncapped(const state::State& state, derived::Derived& derived,
                                             ids::Mkt m, ids::Good g);

// The uncapped curve when a price of `price` wen a unit lies above the cap of a grain cell
// and selling above the cap is an act of the law; else none.
std::optional<market::curve::Curve> above_cap(const world::World& world, const state::State& state,
                                              derived::Derived& derived, ids::Mkt m, ids::Good g,
                                              double price);

struct OverCap {
  double units = 0;  // the first units sold, which the cap holds down
  double value = 0;  // their value in wen on the curve without the cap
  double gain = 0;   // what the cap takes from the seller, wen
  bool operator==(const OverCap&) const = default;
};
// The part of a sale of `units` of grain that lies above the cap; none when nothing does.
std::optional<OverCap> over_cap(const world::World& world, const state::State& state,
                                derived::Derived& derived, ids::Mkt m, ids::Good g, double units);

// Whether what a seller keeps of `gain` above the cap, after what is seized when caught,
// outweighs the act's expected charges for `units`.
bool above_cap_pays(const world::World& world, const state::State& state, ids::Mkt m,
                    const trading_party::ActTerms& terms, double units, double gain);

// A house sold grain above the cap for `gain` wen: whether it was caught (and punished).
Result<bool> sold_above_cap(const world::World& world, state::State& state,
                            derived::Derived& derived, ids::HouseIx house, ids::Mkt m, double gain,
                            ids::Good g, std::optional<std::uint32_t> kin);

struct MerchantSale {
  ids::Qty handed = 0;    // what the law on conduct handed over
  std::int64_t net = 0;   // proceeds less the tax and any fine, wen
  bool operator==(const MerchantSale&) const = default;
};
// A merchant's holder sells `units` of grain brought from `origin` at market m for `value`
// wen, `gain` of it above the cap. The market pays only when it holds the value. When the
// act is caught the seller is fined the seized share of the gain on what was paid for.
Result<MerchantSale> merchant_above_cap(const world::World& world, state::State& state,
                                        derived::Derived& derived, ids::Holder seller,
                                        const std::optional<trading_party::TradingParty>& party,
                                        double units, double value, double gain, ids::Mkt origin,
                                        ids::Mkt m, ids::Good g);

// The province markets named, sorted and without duplicates.
Result<std::vector<std::uint16_t>> provinces_named(const world::World& world,
                                                   std::span<const std::string> names);

}  // namespace sim::grain_orders
