#include "boundary/views.hpp"

#include <boost/json.hpp>

namespace sim::boundary::views {

boost::json::object state_parts(const world::World&, const state::State&, derived::Derived&,
                                ids::HouseIx) {
  return {};
}

boost::json::object house_parts(const world::World&, const state::State&, derived::Derived&,
                                ids::HouseIx) {
  return {};
}

}  // namespace sim::boundary::views
