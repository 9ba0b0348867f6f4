#include "shangshui.hpp"
#include "shangshui/world_rec.hpp"

namespace sim::shangshui {

std::array<double, 3> producer_sale(const world::World&, const state::State&, ids::Mkt, ids::Good,
                                    double) {
  // No tax until the commercial tax is built, as in a world without its record.
  return {0.0, 0.0, 0.0};
}

double sale_due(const world::World&, const state::State&, ids::Mkt, ids::Good, double) {
  // No tax until the commercial tax is built, as in a world without its record.
  return 0;
}

Result<std::int64_t> pay(const world::World&, state::State&, derived::Derived&, ids::Holder,
                         ids::Mkt, double, bool) {
  // Nothing to pay until the commercial tax is built, as in a world without its record.
  return std::int64_t{0};
}

}  // namespace sim::shangshui

namespace sim::shangshui {

Result<TaxWorld> TaxWorld::build(const world::World& /*world*/) { return TaxWorld{}; }

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::shangshui
