#pragma once
// The terms on which a power that holds a town lets a convoy cross into it.
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::situations {

struct CrossingTerms {
  double caught = 0;  // the chance the convoy is caught
  double seized = 0;  // the share of its cargo taken when it is
};

// The terms of crossing from `from` to `to` for the house; `origin` also asks about the
// trip's origin. No situation is played yet, so no town is held on terms.
std::optional<CrossingTerms> crossing(const world::World& world, const state::State& state,
                                      ids::HouseIx house, ids::Mkt from, ids::Mkt to,
                                      bool origin);

}  // namespace sim::situations
