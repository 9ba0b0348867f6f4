#include "house/convoys.hpp"

namespace sim::house::convoys {

Status road(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::house::convoys
