#include "sea/loans.hpp"

namespace sim::sea::loans {

std::int64_t net_of(const state::State&, ids::HouseIx) { return 0; }

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

Status due(const world::World&, state::State&, derived::Derived&, std::uint32_t, bool,
           ids::Holder) {
  return {};
}

}  // namespace sim::sea::loans
