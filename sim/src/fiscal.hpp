#pragma once
// The fiscal plan and the court's purchases.
#include <cstdint>
#include <optional>
#include <vector>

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

// One of the court's monthly records: the month (day / 30), the price level and the mint
// figure.
struct CourtMonth {
  std::int32_t month = 0;
  double level = 0;
  std::int64_t mint = 0;
};
// The court's monthly records, oldest first (at most 240). None is kept yet: empty.
std::vector<CourtMonth> court_records(const state::State& state);

}  // namespace sim::fiscal
