#pragma once
// The houses' firms: land, farms, crops and capital.
#include <cstdint>
#include <string>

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

namespace sim::firm {

// What the house's firm holdings are worth. The firm holds nothing yet: 0.
double wealth(const state::State& state, ids::HouseIx house);

// The firms' yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The firms' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The firms' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The wire id of a man of the house: one of its hands, an agent working its capital, a kin
// of any great house, or else a man named by his id. The house must be one of the state's.
std::string man_tag(const state::State& state, ids::HouseIx house, std::uint32_t man);

}  // namespace sim::firm
