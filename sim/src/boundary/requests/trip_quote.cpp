// The trip quote of a convoy: the house is resolved here, the rest is the quote's own.
#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "house/trip_quote.hpp"

namespace sim::boundary {

Result<boost::json::value> Game::trip_quote(const boost::json::value& args) {
  auto who = house_of(args);
  if (!who) return who.fail();
  return sim::house::quote::trip_request(sim.world, sim.state, sim.derived, *who, args);
}

}  // namespace sim::boundary
