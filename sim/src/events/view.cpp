#include "events/view.hpp"

#include <boost/json.hpp>

namespace sim::events::view {

boost::json::value pending_ts(const world::World&, const state::State&, const PendingRef&) {
  return boost::json::object{};
}

boost::json::value contract_ts(const world::World&, const state::State&, const Contract&) {
  return boost::json::object{};
}

bool of_households(const world::World&, const state::State&, const PendingRef&) { return false; }

}  // namespace sim::events::view
