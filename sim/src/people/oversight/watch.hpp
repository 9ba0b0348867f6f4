#pragma once
// Who watches a house's handling of goods at a market.
#include <cstdint>
#include <optional>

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

namespace sim::people::oversight {

// The man who watches the house's handling at the market (the convoy's leader counts
// when he may). No watchers are posted yet: none.
std::optional<std::uint32_t> watcher(const world::World& world, const state::State& state,
                                     ids::HouseIx house, ids::Mkt market,
                                     std::optional<std::uint32_t> leader);

}  // namespace sim::people::oversight
