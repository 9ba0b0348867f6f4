#include "bargain.hpp"

namespace sim::bargain {

Status pay(const world::World&, state::State&, derived::Derived&, ids::Mkt, ids::Holder,
           std::int64_t) {
  return {};
}

}  // namespace sim::bargain
