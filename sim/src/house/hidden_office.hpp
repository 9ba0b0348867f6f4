#pragma once
// The tax office before which a convoy with hidden goods sets out.
#include <cstddef>
#include <cstdint>

#include "core/result.hpp"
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

namespace sim::house::convoys {

// The office's decision on a convoy with hidden goods.
struct OfficeDecision {
  std::uint8_t decision = 0;   // 0 it goes on, 1 its trip is given up, else held back
  bool cargo_changed = false;  // the office took part of the cargo
};

// Puts the convoy at that position before the office at its departure market, as it sets
// out on its first edge.
Result<OfficeDecision> hidden_office(const world::World& world, state::State& state,
                                     derived::Derived& derived, ids::HouseIx house,
                                     std::size_t convoy);

}  // namespace sim::house::convoys
