#pragma once
// The route edges named by places in the era's dated history and travel data.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
struct Mode;
}

namespace sim::history {

using PlacePair = std::array<std::string, 2>;

// For each pair, the first edge joining its two places (either way round); then every
// edge with an end in one of `provinces` and, when `modes` are given, a mode among them.
// Sorted, without repeats. Fails with "history: no route {}–{}" for a pair whose name is
// no place or whose places no edge joins.
Result<std::vector<ids::Edge>> edges_of(const world::World& world,
                                        std::span<const PlacePair> pairs,
                                        std::span<const ids::Mkt> provinces = {},
                                        std::optional<std::span<const world::Mode>> modes = {});

}  // namespace sim::history
