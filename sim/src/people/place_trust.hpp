#pragma once
// The standing of places, which the people's trust in them starts from.
#include <optional>
#include <vector>

#include "core/result.hpp"
#include "json/raw_text.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::people::place_trust {

// Reads the commercial tax part already in the world and the era's counties value.
Result<std::vector<double>> standing(const world::World& world,
                                     const std::optional<json::RawText>& counties);

// The place trust's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::place_trust
