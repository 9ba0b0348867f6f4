#pragma once
// The ending of a game. The rules and the world's reading of them are in
// ending/world_rec.hpp, the state's record in ending_rec.hpp, the score view in
// ending/view.hpp.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ending_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::ending {

// The day that dated laws and policies are read on: today, or day 0 once the game has
// ended in free play and does not go on.
std::int32_t dated_day(const state::State& state);

// The ending's monthly check.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

// Ends the game now and answers the stored result; once ended, only answers it. Not built
// yet: the game goes on and the result held so far is answered.
std::optional<ScoreRecord> end_game(const world::World& world, state::State& state);

}  // namespace sim::ending
