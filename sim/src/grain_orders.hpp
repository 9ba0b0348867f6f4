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
#include "market/curves_rec.hpp"
#include "market_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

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

// The province markets named, sorted and without duplicates.
Result<std::vector<std::uint16_t>> provinces_named(const world::World& world,
                                                   std::span<const std::string> names);

}  // namespace sim::grain_orders
