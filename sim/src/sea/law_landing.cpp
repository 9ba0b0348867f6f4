#include "sea/law_landing.hpp"

namespace sim::sea::law {

Status land(const world::World&, state::State&, derived::Derived&, ids::HouseIx, std::size_t,
            ids::Mkt) {
  return {};
}

}  // namespace sim::sea::law
