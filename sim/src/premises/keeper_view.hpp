#pragma once
// A house's keeper at a market as the house view shows him.
#include <optional>

#include <boost/json/value.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::premises::keeper {

// The keeper the house has at the market; none when it has none. Not drawn yet: none.
std::optional<boost::json::value> view(const world::World& world, const state::State& state,
                                       ids::HouseIx house, ids::Mkt market);

}  // namespace sim::premises::keeper
