#pragma once
// The pending events a request made for the player's house are kept from being passed.
#include <cstdint>
#include <vector>

#include "boundary/game.hpp"
#include "events.hpp"

namespace sim::boundary::requests {

// The ids of the state's pending events, in order.
inline std::vector<std::uint32_t> pending_ids(const state::State& state) {
  std::vector<std::uint32_t> out;
  for (const auto& p : events::pending(state)) out.push_back(p.id);
  return out;
}

// Keeps every pending event that was not pending when `before` was noted, so that
// passing the player's events does not drop what the player asked to see.
inline void keep_new_events(Game& game, const std::vector<std::uint32_t>& before) {
  for (const auto& p : events::pending(game.sim.state)) {
    bool old = false;
    for (std::uint32_t id : before) old = old || id == p.id;
    if (!old) game.kept_events.insert(p.id);
  }
}

}  // namespace sim::boundary::requests
