#include "household/gentry/arrived.hpp"

namespace sim::household::gentry {

Status arrived(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
               std::size_t) {
  return {};
}

}  // namespace sim::household::gentry
