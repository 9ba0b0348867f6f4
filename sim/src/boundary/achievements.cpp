#include "boundary/game.hpp"

namespace sim::boundary {

// No achievement is tracked yet, so there is nothing to bring up to date.
void Game::check_achievements() {}

}  // namespace sim::boundary
