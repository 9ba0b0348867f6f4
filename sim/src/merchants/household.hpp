#pragma once
// The households of the non-player merchants.
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"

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

}  // namespace sim::merchants::household
