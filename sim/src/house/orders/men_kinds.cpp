#include <fmt/format.h>

#include "house/orders/families.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"

namespace sim::house::orders::men_kinds {

Result<sim::orders::Outcome> run(const world::World&, state::State&, derived::Derived&,
                                 ids::HouseIx, const sim::orders::Order& order, bool) {
  return sim::orders::Outcome::refused(
      fmt::format("{}: not available yet", order.kind->type_name()));
}

}  // namespace sim::house::orders::men_kinds
