#include "occasions/convoy_set_out.hpp"

#include "derived.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::occasions::convoy {
Status set_out(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
               std::size_t) {
  return {};
}
}  // namespace sim::occasions::convoy
