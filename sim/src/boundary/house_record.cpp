#include "boundary/house_record.hpp"

#include <boost/json.hpp>

namespace sim::boundary::house_record {

// Not drawn yet: the record carries only the member the snapshot extends.
boost::json::value house_json(const world::World&, const state::State&, const derived::Derived&,
                              std::uint16_t, bool) {
  boost::json::object o;
  o["reckoning"] = boost::json::object{};
  return o;
}

}  // namespace sim::boundary::house_record
