#include "loans/borrow.hpp"

#include "orders_rec.hpp"

namespace sim::loans {

Result<sim::orders::Outcome> borrow_against(const world::World&, state::State&,
                                            derived::Derived&, ids::HouseIx, ids::Mkt,
                                            std::int64_t, bool, ids::Good) {
  return sim::orders::Outcome::refused("borrow: not available yet");
}

}  // namespace sim::loans
