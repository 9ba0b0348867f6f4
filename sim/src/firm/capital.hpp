#pragma once
// Room for placed capital: how much the towns' placers (gentry, officials, estates) would
// place with each agent. The placers are not built yet: every room is empty.
#include <cstdint>
#include <vector>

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

namespace sim::firm::capital {

class Room {
 public:
  // The room of every town.
  static Room make(const world::World& world, const state::State& state);
  // Starts a town's room with that town's "house" agents.
  void town_start(ids::Mkt town, const std::vector<ids::Id>& house_agents);
  // What the placers would place with one agent, wen.
  double agent(std::uint32_t slot, std::uint32_t generation, ids::Mkt home) const;
};

// Places the opening patron's capital with the house at its seat: the "agent" opening.
Status open_appointment(const world::World& world, state::State& state, derived::Derived& derived,
                        ids::HouseIx house, ids::Mkt seat);

// Whether the market has an opening patron for the "agent" opening. No patron is kept
// yet, so none has.
bool opening_patron(const world::World& world, const state::State& state, ids::Mkt market);

}  // namespace sim::firm::capital
