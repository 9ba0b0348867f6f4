#pragma once
// The sea law a house convoy passes when it lands from abroad.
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

namespace sim::sea::law {

// The convoy (by position) lands from `origin`. The sea law does not judge convoys'
// landings yet.
Status land(const world::World& world, state::State& state, derived::Derived& derived,
            ids::HouseIx house, std::size_t convoy, ids::Mkt origin);

}  // namespace sim::sea::law
