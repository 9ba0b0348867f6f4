#include "plan/view.hpp"

#include <boost/json.hpp>

namespace sim::plan {

boost::json::value plan_json(const world::World&, const state::State&, ids::HouseIx) {
  return nullptr;
}

boost::json::value review_json(const state::State&, ids::HouseIx) { return nullptr; }

}  // namespace sim::plan
