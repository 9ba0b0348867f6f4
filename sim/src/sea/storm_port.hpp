#pragma once
// A storm standing at a port, and the parties it keeps there.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::sea::storms {

struct WaitParty;

// The storm standing at a port today: its position among the year's storms and the first
// day it no longer stands.
struct AtPort {
  std::uint8_t storm = 0;
  std::int32_t until = 0;
};

// The storm raging today stands at every market on a sea route, the realm's ports and the
// places abroad alike; none inland, nor on a calm day, nor in a world without a sea.
std::optional<AtPort> at_port(const world::World& world, const state::State& state,
                              ids::Mkt port);

// Records the party's storm wait of today at the port, once a day, when the edge is a sea
// edge and a storm stands there. True when the party waits.
bool wait(const world::World& world, state::State& state, ids::Mkt port, ids::Edge edge,
          const WaitParty& party);

}  // namespace sim::sea::storms
