#include "events/engine.hpp"

namespace sim::events::engine {

Status settle_contracts(const world::World&, state::State&, derived::Derived&) { return {}; }

std::vector<std::uint32_t> pending_ids(const state::State&) { return {}; }

Result<std::int32_t> auto_choose(const world::World&, const state::State&, derived::Derived&,
                                 ids::HouseIx, std::size_t) {
  return err("auto_choose: not available yet");
}

}  // namespace sim::events::engine
