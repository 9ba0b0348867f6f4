#pragma once
// A house's decision terms. The houses' dispositions are not kept yet: every house
// decides on the middle terms.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::trading_party {

struct DecisionTerms;

DecisionTerms house_decision_terms(const world::World& world, const state::State& state,
                                   ids::HouseIx house);

}  // namespace sim::trading_party
