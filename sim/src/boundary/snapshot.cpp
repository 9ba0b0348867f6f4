// The snapshot of the open game: the picture the host draws after every step.
#include <boost/json.hpp>

#include "boundary/game.hpp"

namespace sim::boundary {

boost::json::value Game::snapshot() {
  boost::json::object o;
  o["day"] = sim.state.day;
  return o;
}

}  // namespace sim::boundary
