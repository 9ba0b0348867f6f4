#pragma once
// What the sea law says to a house that applies for a voyage licence.
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::sea::law {

// The sentence refusing the house a licence for `ships` ships from the port to the
// destination, or none. The sea law refuses no application yet.
std::optional<std::string> application_refusal(const world::World& world,
                                               const state::State& state, ids::HouseIx house,
                                               ids::Mkt port, ids::Mkt destination, double ships);

}  // namespace sim::sea::law
