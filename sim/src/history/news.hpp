#pragma once
// The news of the history as the houses hear it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::history::news {

// War heard of at a market on a day.
struct War {
  ids::Mkt market;
  std::int32_t day = 0;
  bool operator==(const War&) const = default;
};

// The war the house has heard of, in the order heard. The history tells no war yet: none.
std::vector<War> war_news(const world::World& world, const state::State& state,
                          ids::HouseIx house);

// The position of the history's entry of that id; none while the entries carry no ids.
std::optional<std::size_t> entry(const world::World& world, std::string_view id);

}  // namespace sim::history::news
