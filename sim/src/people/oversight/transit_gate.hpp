#pragma once
// The gate where the realm's offices act on goods coming in from outside.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::oversight {

struct TransitGate {
  ids::Mkt market;
  std::int32_t opens = 0;       // the two days it opens, in either order
  std::int32_t opens_too = 0;
};

// The world's gate; no era names one yet.
std::optional<TransitGate> transit_gate(const world::World& world);

}  // namespace sim::people::oversight
