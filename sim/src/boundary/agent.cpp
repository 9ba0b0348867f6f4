#include "boundary/agent.hpp"

#include <boost/json/value.hpp>

namespace sim::boundary::agent {

Result<boost::json::value> check(Game&, std::string_view, const boost::json::value&) {
  return err("check: not available yet");
}
Result<boost::json::value> act(Game&, std::string_view, const boost::json::value&) {
  return err("agentAct: not available yet");
}
Result<boost::json::value> status(Game&) { return err("status: not available yet"); }
Result<boost::json::value> world_view(Game&) { return err("worldView: not available yet"); }
Result<boost::json::value> agent_view(Game&, ids::HouseIx) {
  return err("agentView: not available yet");
}
Result<boost::json::value> house_view(Game&, ids::HouseIx) {
  return err("houseView: not available yet");
}
Result<boost::json::value> route_view(Game&, const boost::json::value&) {
  return err("routeView: not available yet");
}
Result<boost::json::value> prices_view(Game&, ids::HouseIx, const boost::json::value&) {
  return err("pricesView: not available yet");
}
Result<boost::json::value> decision_snapshot(Game&, ids::HouseIx) {
  return err("decisionSnapshot: not available yet");
}

}  // namespace sim::boundary::agent
