#pragma once
// The markets: embargoes on the grid and the figures that shape each cell's curve. Every
// operation that changes a curve input marks the cell in the curve cache; a value counts
// as changed when it differs from the old one or either is not a number.
#include <cstdint>
#include <span>

#include "core/result.hpp"
#include "ids.hpp"
#include "ledger.hpp"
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

namespace sim::market {

// Grain may not leave market m for the listed markets; an empty list forbids every
// destination. A full embargo stays full.
void embargo(Markets& grid, ids::Mkt m, std::span<const ids::Mkt> to);

// ---- setters of curve inputs ----
void set_demand(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double value);
// A value of 0 or below: no ceiling.
void set_cap(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double value);
void set_sub(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double value);
// A fixed curve with price P at reference R above its shift, the shift being S but at
// least M and at least 1e-9. Always marks.
void set_curve(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double price,
               double reference, double shift, double least_shift);
void clear_curve(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g);
// Usual demand of province and county rows only.
void add_usual(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double x);
void note_ask(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double units);

// ---- smoothing ----
// The population's wants, one per good; grain goods are left out.
void note_wants(Markets& grid, Curves& curves, ids::Mkt m, std::span<const double> wants);
void note_grain_wants(Markets& grid, Curves& curves, ids::Mkt m,
                      std::span<const ids::Good> grains, std::span<const double> wanted,
                      std::span<const double> need);
// The day's observed demand and new inflow, one per good; then the row's curves are
// brought up to date.
void update_demand(Markets& grid, Curves& curves, ids::Mkt m, std::span<const double> observed,
                   std::span<const double> new_inflow);

// ---- arrivals ----
// q units brought in at price p (curve units), spread over d days.
void note_inflow(Markets& grid, std::size_t goods, ids::Mkt m, ids::Good g, double days,
                 double q, double p);
// The day part "market arrivals": arrivals of goods other than grain fade by 1/inflow days.
Status age_arrivals(const world::World& world, state::State& state, derived::Derived& derived);

// ---- county grain purchases ----
void note_carrier_purchase(state::State& state, Curves& curves, ids::Mkt m, ids::Good g,
                           ids::Qty units);
// Whether the purchase was one of grain at a county market (and so noted here).
bool note_county_grain_purchase(state::State& state, Curves& curves, ids::Mkt m, ids::Good g,
                                ids::Holder buyer, ids::Qty units, ledger::Kind kind);

}  // namespace sim::market
