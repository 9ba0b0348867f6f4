#include "people/oversight/remedies.hpp"

#include <boost/json.hpp>

namespace sim::people::oversight::remedies {

boost::json::value claim_view(const state::State&, ids::HouseIx) { return boost::json::array{}; }

}  // namespace sim::people::oversight::remedies
