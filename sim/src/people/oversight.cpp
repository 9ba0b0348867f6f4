#include "people/oversight.hpp"

#include <boost/json/value.hpp>

namespace sim::people::oversight {

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

boost::json::value card(const world::World&, const state::State&, ids::HouseIx, ids::Mkt,
                        ids::Id) {
  return nullptr;
}

}  // namespace sim::people::oversight
