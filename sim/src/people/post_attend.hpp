#pragma once
// Sending a man of a house to attend on officials, clerks, traders or a household.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ids.hpp"
#include "people/post_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::post {

// Sends the man to attend on `on`, then on those of `then` in turn; `call`: he calls at
// once; `by_hand`: the order is not the house automation's. Why he cannot go, or none when
// he went. The posts take no callers yet: he never goes.
std::optional<std::string> attend_by(const world::World& world, state::State& state,
                                     ids::HouseIx house, std::uint32_t kin,
                                     const std::optional<On>& on, const std::vector<On>& then,
                                     bool call, bool by_hand);

}  // namespace sim::people::post
