#pragma once
// Debts, vault loans and the debt court.
#include <cstdint>

#include <boost/json/fwd.hpp>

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

namespace sim::debts {

// Both amounts of every open record of the debt register whose debtor is the house,
// summed. The register keeps no records yet: 0.
std::int64_t owed_by(const state::State& state, ids::HouseIx house);

// The house's debts as it is shown them. The register keeps no records yet: an empty
// object.
boost::json::value view(const world::World& world, const state::State& state,
                        derived::Derived& derived, ids::HouseIx house);

// The debts' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::debts
