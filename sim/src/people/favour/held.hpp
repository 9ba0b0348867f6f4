#pragma once
// Convoys held back by an official's disfavour.
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::people::favour {
// Why the house's convoy may not leave, or none. No official holds a convoy yet.
std::optional<std::string> held(const state::State& state, ids::HouseIx house,
                                std::uint32_t convoy);
}  // namespace sim::people::favour
