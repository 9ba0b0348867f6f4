#pragma once
// Guards hired for a convoy's trip, and the bands' note of a convoy setting out.
#include <cstdint>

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

namespace sim::bands {

// What `guards` cost for a trip of `days` from the market, whole wen: the guard wage
// factor × the labour wage there × guards × whole days (at least one); 0 for no guards.
std::int64_t guard_cost(const world::World& world, const state::State& state, ids::Mkt market,
                        std::uint16_t guards, double days);
// Hires the guards and pays them from the holder in the market's money area: the amount
// paid. The bands' hiring is not built: nobody is hired and nothing is paid.
Result<std::int64_t> pay_guards(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::Holder payer, ids::Mkt market,
                                double days, std::uint16_t guards);
// Registers a departing convoy's strength with the bands. No band is out yet.
void on_convoy_depart(const world::World& world, state::State& state, ids::HouseIx house,
                      std::size_t convoy, std::uint16_t guards, bool company);

}  // namespace sim::bands
