#pragma once
// The posts of the hands a house hires.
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

namespace sim::firm::hands {

// Puts a hired hand of the house to a post; `rear`: the checks only. No hands are kept yet.
Result<sim::orders::Outcome> assign(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    std::uint32_t man, const sim::orders::Assignment& to,
                                    bool rear);

}  // namespace sim::firm::hands
