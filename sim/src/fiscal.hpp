#pragma once
// The fiscal plan and the court's purchases.
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::unlawful {
struct Act;
}

namespace sim::fiscal {

// The fiscal year's close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The fiscal month's close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The fiscal day's close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The fiscal purchases at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The unlawful act of the house's private winery at the market, when a workshop making
// `output` there makes the wine the state's monopoly holds. No wine regime is kept yet:
// none.
std::optional<unlawful::Act> winery_act(const world::World& world, const state::State& state,
                                        ids::HouseIx house, ids::Mkt market, ids::Good output);
// The wine monopoly's price level at the province, where the monopoly holds. None is kept
// yet: none.
std::optional<double> wine_level(const world::World& world, const state::State& state,
                                 ids::Mkt province);

}  // namespace sim::fiscal
