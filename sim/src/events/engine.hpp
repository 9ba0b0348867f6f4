#pragma once
// The events engine.
#include <cstdint>
#include <string>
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

namespace sim::events {
struct PendingRef;
}

namespace sim::events::engine {

// Settles the event contracts that are due.
Status settle_contracts(const world::World& world, state::State& state,
                        derived::Derived& derived);

// Raises the definition (its index) for the house now; whether an event was raised. No
// definition is read yet, so nothing is raised.
Result<bool> raise_event(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::HouseIx house, std::uint32_t def);

// The choice the house's automation would take in one of the state's pending events; the
// event stays pending and nothing changes.
Result<std::int32_t> auto_choose(const world::World& world, const state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const PendingRef& event);

// What one choice of a pending event would bring, as the player is shown it.
struct ChoiceNote {
  double coin = 0;
  double standing = 0;
  double chance = 0;
  double later = 0;
  double outlay = 0;
  bool available = false;
  std::string instruction_zh;
};

// The notes of each choice of the event and the automation's pick.
struct ChoiceNotes {
  std::vector<ChoiceNote> notes;
  std::int32_t pick = 0;
};

// The notes of the pending event's choices for the house, or why they cannot be made. The
// event definitions' choices are not kept yet: always the failure.
Result<ChoiceNotes> choice_notes(const world::World& world, const state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const PendingRef& event);

}  // namespace sim::events::engine
