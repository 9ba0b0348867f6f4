#include "occasions/raise.hpp"

namespace sim::occasions {

Status raise(const world::World&, state::State&, const Bindings&) { return {}; }

Status raise_told(const world::World&, state::State&, const Bindings&) { return {}; }

}  // namespace sim::occasions
