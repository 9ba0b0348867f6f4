#pragma once
// The player's full house record as the host draws it.
#include <cstdint>

#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::boundary::house {

// The record of the house at that index (below the number of houses), with its books when
// asked. Never fails.
boost::json::value house_json(const world::World& world, const state::State& state,
                              const derived::Derived& derived, std::uint16_t house,
                              bool with_books);

}  // namespace sim::boundary::house
