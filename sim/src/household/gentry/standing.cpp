#include "household/gentry/standing.hpp"

#include <boost/json.hpp>

namespace sim::household::gentry {

boost::json::value standing_json(const world::World&, const state::State&, ids::HouseIx) {
  return nullptr;
}

}  // namespace sim::household::gentry
