#pragma once
// The workshops' hands.
#include <array>
#include <cstdint>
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

namespace sim::labour::workshops {

// The workshops' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The share of its workshop hands the province's labour fills. The labour market keeps no
// provinces yet: 1.
double fill_share(const state::State& state, ids::Mkt province);

// Hands a house sent for to work its workshops at a market, at a premium.
struct Arrangement {
  double premium = 0;
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::optional<ids::Mkt> from;  // the market they were recruited at, when not this one
};
// The house's arrangement for workshop hands at the market. None is kept yet: none.
std::optional<Arrangement> arrangement(const state::State& state, ids::HouseIx house,
                                       ids::Mkt market);

// The wage of hands recruited at `from` to work at `at`. The labour market's day wages are
// not kept yet: the labour wage at `from`.
double wage_from(const world::World& world, const state::State& state, ids::Mkt from,
                 ids::Mkt at);

// The weights of the two shares a workshop's wage bill splits into at the province. No
// wage split is kept yet: the whole bill in the first share.
std::array<double, 2> wage_split(const state::State& state, ids::Mkt province);

// Takes on `hands` workshop hands in the province. The labour market is not kept yet:
// nothing.
void hire(state::State& state, ids::Mkt province, double hands);

}  // namespace sim::labour::workshops
