#include "unlawful/convoy_arrived.hpp"

namespace sim::unlawful {

Status convoy_arrived(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                      std::size_t, ids::Mkt) {
  return {};
}

}  // namespace sim::unlawful
