#include "events/engine.hpp"

namespace sim::events::engine {

Status settle_contracts(const world::World&, state::State&, derived::Derived&) { return {}; }

Result<bool> raise_event(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                         std::uint32_t) {
  return false;
}

Result<std::int32_t> auto_choose(const world::World&, const state::State&, derived::Derived&,
                                 ids::HouseIx, const PendingRef&) {
  return err("auto_choose: not available yet");
}

Result<ChoiceNotes> choice_notes(const world::World&, const state::State&, derived::Derived&,
                                 ids::HouseIx, const PendingRef&) {
  return err("the event's choices are not kept yet");
}

}  // namespace sim::events::engine
