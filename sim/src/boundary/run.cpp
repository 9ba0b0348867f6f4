#include <boost/json.hpp>

#include "boundary/game.hpp"

namespace sim::boundary {

boost::json::value RunReport::json() const {
  boost::json::object o;
  o["days"] = days;
  o["ticks"] = ticks;
  o["paused"] = paused;
  return o;
}

Result<RunReport> Game::run(std::uint32_t, bool) { return err("running the game is not built yet"); }

void Game::pass_player_events() {}

boost::json::value Game::price_history(std::uint64_t, std::string_view) const {
  return boost::json::array{};
}

}  // namespace sim::boundary
