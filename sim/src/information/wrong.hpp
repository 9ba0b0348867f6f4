#pragma once
// Wrong beliefs: what a house believes the prices of a market to be, formed from the
// reports it holds and its own taken observations.
#include <cstdint>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::information::wrong {

// A house's belief about one good's price at one market.
struct Belief {
  std::uint8_t estimated = 0;  // the house holds eligible reports
  double estimate = 0;         // the price they form, weighted
  double weight = 0;           // of the estimate against the taken price
  double taken = 0;            // the house's own taken observation, or the season's price
  std::uint8_t has_taken = 0;  // the house has a taken observation
  bool operator==(const Belief&) const = default;
};

// The house's beliefs about every good at the market, in good order, into `out` (cleared
// first, its storage kept). No beliefs are formed yet: `out` stays empty, which reads as
// no belief for any good.
void house_prices(const world::World& world, const state::State& state, ids::HouseIx house,
                  ids::Mkt market, std::vector<Belief>& out);

}  // namespace sim::information::wrong
