#include <boost/json.hpp>

#include "boundary/house_record.hpp"
#include "boundary/requests/views.hpp"

namespace sim::boundary::requests {

boost::json::value house_books(const world::World& world, const state::State& state,
                               const derived::Derived& derived, ids::HouseIx house) {
  boost::json::value view = house_record::house_json(world, state, derived, house.v, true);
  if (const auto* o = view.if_object())
    if (const auto* b = o->if_contains("books")) return *b;
  return nullptr;
}

}  // namespace sim::boundary::requests
