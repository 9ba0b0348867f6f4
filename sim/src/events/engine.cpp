#include "events/engine.hpp"

namespace sim::events::engine {

Status settle_contracts(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::events::engine
