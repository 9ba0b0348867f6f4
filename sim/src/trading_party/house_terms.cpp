#include "trading_party/house_terms.hpp"

#include "trading_party.hpp"

namespace sim::trading_party {

DecisionTerms house_decision_terms(const world::World&, const state::State&, ids::HouseIx) {
  return {};
}

}  // namespace sim::trading_party
