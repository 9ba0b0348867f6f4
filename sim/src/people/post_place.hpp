#pragma once
// Where the men of a house are, and their setting out for a post.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::people::post {

// The market where the man now is. The posts do not place men yet: every man is at the
// house's seat.
std::optional<ids::Mkt> place(const state::State& state, ids::HouseIx house, std::uint32_t man);
// The man sets out for his post at the market. The posts do not move men yet.
void set_out(const world::World& world, state::State& state, ids::HouseIx house,
             std::uint32_t man, ids::Mkt to);

}  // namespace sim::people::post
