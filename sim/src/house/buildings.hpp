#pragma once
// The upkeep of a house's buildings and the day's work of its workshops.
#include <cstddef>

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

namespace sim::house::buildings {

// Pays the month's upkeep of the house's buildings to the towns they stand in: 1000 wen for
// a warehouse and 3000 for a branch on its own deed, 2000 for a workshop, running or not.
// A line the house cannot pay in full is paid as far as its purses reach. Fails with the
// first payment that fails; the lines before it stay paid.
Status pay_upkeep(const world::World& world, state::State& state, derived::Derived& derived,
                  ids::HouseIx house);

// A day of the house's workshop at that position in its list: it works up the inputs stored
// in the house's warehouse there, or bought at the market, hiring hands at the day's wage,
// as far as the inputs, the hands and the house's money allow; the output goes into the
// warehouse or is sold at once. A stopped workshop does nothing.
Status run_workshop(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, std::size_t position);

// Every workshop of every house, houses in order and each house's workshops in order.
Status run_workshops(const world::World& world, state::State& state, derived::Derived& derived);

// The wine of the house's private winery, `made` millionths: sold under the monopoly's terms,
// or seized and sold with the workshop stopped when the house is caught.
Status private_wine(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, std::size_t position, const unlawful::Act& act,
                    ids::Qty made);

}  // namespace sim::house::buildings
