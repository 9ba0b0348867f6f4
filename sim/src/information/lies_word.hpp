#pragma once
// Word bought at a market, and false reports planted there.
#include <cstdint>

#include "core/result.hpp"
#include "ids.hpp"
#include "orders/values_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::orders {
struct Outcome;
}

namespace sim::information::lies {

// The house buys word at the market from the seller, of that market or (`far`) of places
// beyond it; `by_auto`: the house's automation asked. No word is sold yet: refused.
Result<orders::Outcome> buy_word(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                                 orders::WordSeller seller, bool far, bool by_auto);
// The house plants a false report of the good's price at the market with the target;
// `by_hand`: the order is not the house automation's. No news is planted yet: refused.
Result<orders::Outcome> plant_news(const world::World& world, state::State& state,
                                   ids::HouseIx house, const orders::PlantTarget& target,
                                   ids::Mkt market, ids::Good good, double price, bool by_hand);

}  // namespace sim::information::lies
