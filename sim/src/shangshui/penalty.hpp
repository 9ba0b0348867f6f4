#pragma once
// The proceeds of forfeited goods, shared out.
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

namespace sim::shangshui::penalty {

// Divides the proceeds from the house between the tax office and the captor at the
// market. No office nor captor takes a share yet: nothing moves.
Status share_proceeds(const world::World& world, state::State& state, derived::Derived& derived,
                      ids::HouseIx house, ids::Mkt market, std::int64_t proceeds);

}  // namespace sim::shangshui::penalty
