#pragma once
// The kin of a house: their wire ids.
#include <cstdint>
#include <string>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::house::kin {

// The id of the great house that a house kin id names, or "?" when no house has that index.
std::string house_tag(const state::State& state, std::uint32_t kin);

// A kin's wire id as the view of `shown` writes it: "{}-k{}" with the naming house and the
// ordinal for a house kin id, else "{}-n{}" with the shown house and the whole id.
std::string wire_id(const state::State& state, ids::HouseIx shown, std::uint32_t kin);

}  // namespace sim::house::kin
