#pragma once
// The crisis situations as the rest of the realm asks about them.
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::situations {

// Who holds a market in a crisis and how readily it seizes what arrives there.
struct Holder {
  double seize_rate = 0;
};

// Whether a crisis situation holds `market` with holders that may seize goods. No
// situation is played yet, so none does.
bool held_with_holders(const world::World& world, const state::State& state, ids::Mkt market);

// The holder of `market` in a crisis situation; none while no situation is played.
std::optional<Holder> market_holder(const world::World& world, const state::State& state,
                                    ids::Mkt market);

}  // namespace sim::situations
