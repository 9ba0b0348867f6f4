#include "debts.hpp"

#include <boost/json.hpp>

namespace sim::debts {

std::int64_t owed_by(const state::State&, ids::HouseIx) { return 0; }

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

boost::json::value view(const world::World&, const state::State&, derived::Derived&,
                        ids::HouseIx) {
  return boost::json::object{};
}

}  // namespace sim::debts
