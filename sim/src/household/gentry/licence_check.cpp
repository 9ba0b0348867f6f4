#include "household/gentry/licence_check.hpp"

namespace sim::household::gentry {

Result<bool> licence_done(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                          std::size_t, ids::Mkt) {
  return false;
}

}  // namespace sim::household::gentry
