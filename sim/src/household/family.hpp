#pragma once
// Family estates and the claims between houses.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::household::family {

// The house's family claims not marked off, less the claims on it. No claims are kept
// yet: 0.
std::int64_t claims_net(const state::State& state, ids::HouseIx house);

}  // namespace sim::household::family
