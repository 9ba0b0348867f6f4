#pragma once
// The agency's records of the houses it serves.
#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::agency {

// Whether the house has an agency record. The agency keeps none yet, so no house has one.
bool has_record(const state::State& state, ids::HouseIx house);

}  // namespace sim::agency
