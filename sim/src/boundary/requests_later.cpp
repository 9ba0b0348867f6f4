// The requests whose handlers are not built yet answer that they are not available, and
// change nothing. The trip quote is built: it resolves its house here.
#include <boost/json.hpp>

#include "boundary/dispatch.hpp"
#include "boundary/game.hpp"
#include "house/trip_quote.hpp"

namespace sim::boundary {

Result<std::vector<std::string>> Game::plan_check(const boost::json::value&) {
  return err("planCheck: not available yet");
}
Result<bool> Game::raise_event(std::string_view, std::optional<std::string_view>) {
  return err("raiseEvent: not available yet");
}
Status Game::fire_history(std::string_view) { return err("history: not available yet"); }
Status Game::test_note(std::uint64_t, double) { return err("testNote: not available yet"); }
Status Game::test_warehouse(std::string_view, std::uint64_t) {
  return err("testWarehouse: not available yet");
}
Status Game::test_empty_convoy(std::string_view) {
  return err("testEmptyConvoy: not available yet");
}
Result<boost::json::value> Game::realm_houses() const {
  return err("realmHouses: not available yet");
}
Result<boost::json::value> Game::probe() const { return err("probe: not available yet"); }
Result<boost::json::value> Game::ledger() const { return err("ledger: not available yet"); }
Result<std::string> Game::preview(std::string_view, std::optional<std::string_view>) {
  return err("preview: not available yet");
}
Result<boost::json::value> Game::haggle(const boost::json::value&) const {
  return err("haggle: not available yet");
}

Result<boost::json::value> Game::trip_quote(const boost::json::value& args) {
  auto who = house_of(args);
  if (!who) return who.fail();
  return sim::house::quote::trip_request(sim.world, sim.state, sim.derived, *who, args);
}

}  // namespace sim::boundary

namespace sim::boundary::requests {

Result<boost::json::value> steward(Game&, ids::HouseIx, std::uint8_t) {
  return err("steward: not available yet");
}

}  // namespace sim::boundary::requests
