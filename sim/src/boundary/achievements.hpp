#pragma once
// The achievements a game tracks once the host switches them on: short codes, each earned
// once, the first time a fact about the player's house holds. Kept by the open game only,
// never saved.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::boundary::achievements {

struct Achievements {
  std::vector<std::string> unreported;  // earned since the host last asked, in order earned
  std::set<std::string> earned;
  std::optional<ids::Mkt> last_seat;  // the player's seat at the previous evaluation
};

// Tests every code once, in table order, for the player's house; does nothing when no
// house carries the player mark.
void evaluate(const world::World& world, const state::State& state, Achievements& record);

}  // namespace sim::boundary::achievements
