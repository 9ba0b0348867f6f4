#include "boundary/house_view.hpp"

#include <boost/json.hpp>

#include "boundary/requests/views.hpp"

namespace sim::boundary::house {

// Not drawn yet: the record carries only the member the snapshot extends.
boost::json::value house_json(const world::World&, const state::State&, const derived::Derived&,
                              std::uint16_t, bool) {
  boost::json::object o;
  o["reckoning"] = boost::json::object{};
  return o;
}

}  // namespace sim::boundary::house

namespace sim::boundary::requests {

// Beside the view, so that the view's namespace stays out of the requests' sources.
boost::json::value house_books(const world::World& world, const state::State& state,
                               const derived::Derived& derived, ids::HouseIx house) {
  boost::json::value view = house::house_json(world, state, derived, house.v, true);
  if (const auto* o = view.if_object())
    if (const auto* b = o->if_contains("books")) return *b;
  return nullptr;
}

}  // namespace sim::boundary::requests
