#pragma once
// Whether a man refuses to commit an act for a house.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::regard {

// The bar the act must clear and the man's regard for the house.
struct Refusal {
  double bar = 0;
  double regard = 0;
};

// The man's refusal of an act of that degree for the house; none when he consents. No
// man weighs his regard yet: he consents.
std::optional<Refusal> refusing(const world::World& world, const state::State& state,
                                std::uint32_t man, ids::HouseIx house, std::uint8_t degree);

}  // namespace sim::people::regard
