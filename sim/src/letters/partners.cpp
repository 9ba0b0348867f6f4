#include "letters/partners.hpp"

namespace sim::letters {

ids::Qty space_aboard(const state::State&, ids::HouseIx, std::uint32_t, ids::Good) { return 0; }
bool partners_on(const state::State&, ids::HouseIx, std::uint32_t, ids::Good) { return false; }
Status convoy_sold(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                   std::uint32_t, ids::Good, ids::Qty, std::int64_t, std::int64_t) {
  return {};
}

}  // namespace sim::letters
