#pragma once
// The agent interface: what an outside agent may ask of and do in the open game, house by
// house. Not built yet: every operation answers that it is not available, and changes
// nothing.
#include <string_view>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::boundary {
struct Game;
}

namespace sim::boundary::agent {

// Whether the house named by its id could give the order now; nothing is given.
Result<boost::json::value> check(Game& game, std::string_view house,
                                 const boost::json::value& order);
// Gives the order for the house named by its id when the agent may give it.
Result<boost::json::value> act(Game& game, std::string_view house,
                               const boost::json::value& order);
Result<boost::json::value> status(Game& game);
Result<boost::json::value> world_view(Game& game);
Result<boost::json::value> agent_view(Game& game, ids::HouseIx house);
Result<boost::json::value> house_view(Game& game, ids::HouseIx house);
Result<boost::json::value> route_view(Game& game, const boost::json::value& args);
Result<boost::json::value> prices_view(Game& game, ids::HouseIx house,
                                       const boost::json::value& args);
Result<boost::json::value> decision_snapshot(Game& game, ids::HouseIx house);

}  // namespace sim::boundary::agent
