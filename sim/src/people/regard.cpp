#include "people/regard.hpp"

namespace sim::people::regard {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

double of_merchant(const world::World&, const state::State&, ids::Id, std::uint32_t,
                   ids::HouseIx) {
  return 0;
}

}  // namespace sim::people::regard
