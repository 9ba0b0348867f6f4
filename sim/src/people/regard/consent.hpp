#pragma once
// Whether a man of a house goes along with an act the house asks of him, and the memory
// of his refusal. No regard is kept yet: every man consents and nothing is remembered.
#include <cstdint>
#include <string_view>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::regard {

bool consents(const world::World& world, const state::State& state, ids::HouseIx house,
              std::uint32_t man, std::string_view act, double amount);

// Remembers, as a line of the regard ledger running from today, that the man refused to
// declare the house's goods under an official household's name.
void refused_official(const world::World& world, state::State& state, ids::HouseIx house,
                      std::uint32_t man);

}  // namespace sim::people::regard
