#include "firm/capital.hpp"

namespace sim::firm::capital {

// No patron places capital yet, so the agent's opening cannot be made; it is refused
// rather than opening a house that is no agent.
Status open_appointment(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                        ids::Mkt) {
  return err("the agent opening is not available yet");
}

bool opening_patron(const world::World&, const state::State&, ids::Mkt) { return false; }

}  // namespace sim::firm::capital
