#pragma once
// The households of the non-player merchants.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::merchants::household {

// What names a merchant household: its one-character mark and its number.
struct Mark {
  std::string letter;
  std::uint32_t number = 0;
};

// The mark of the agent's household, or none. The households are not kept yet: none.
std::optional<Mark> mark(const state::State& state, ids::Id agent);

// The household's display name. The households are not kept yet: empty.
std::string name(const world::World& world, const state::State& state, ids::Id agent);

// The name of the household's kin member, while the household is live. The households
// are not kept yet: none.
std::optional<std::string> kin_name(const state::State& state, ids::Id agent, std::uint32_t kin);

// Whether the agent's household is a great merchant house. The households are not kept
// yet: none is.
bool great_house(const state::State& state, ids::Id agent);

// How the merchant households have fared: risen, divided, fallen, ended, the merchants'
// own counts with those of every household that keeps its own. Not kept yet: 0 each.
std::array<std::uint32_t, 4> fates(const state::State& state);

}  // namespace sim::merchants::household
