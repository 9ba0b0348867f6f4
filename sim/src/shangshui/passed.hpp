#pragma once
// The goods that passed the transit offices hidden or declared under an official name.
#include <cstdint>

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

namespace sim::shangshui {

// Opens the commercial tax year and adds `amount` to its running total of goods that
// passed the offices hidden or declared, with an entry (the amount rounded half away from
// zero, the day, the house). The tax year keeps no such record yet.
void passed_hidden(const world::World& world, state::State& state, ids::HouseIx house,
                   double amount, std::int32_t day);

}  // namespace sim::shangshui
