#include "agency/view.hpp"

#include <boost/json.hpp>

namespace sim::agency::view {

const HouseAgency* agency_of(const state::State&, ids::HouseIx) { return nullptr; }

boost::json::value house_agency_ts(const state::State&, ids::HouseIx, const HouseAgency&) {
  return nullptr;
}

}  // namespace sim::agency::view
