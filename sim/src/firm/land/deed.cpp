#include "firm/land/deed.hpp"

namespace sim::firm::land::deed {

bool local_jurisdiction(const world::World&, const state::State&, ids::Mkt) { return false; }

}  // namespace sim::firm::land::deed
