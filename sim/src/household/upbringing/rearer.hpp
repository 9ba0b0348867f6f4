#pragma once
// Who rears a child of a house today.
#include <optional>
#include <string>

#include "household/upbringing_rec.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house::kin {
struct Kin;
}

namespace sim::household::upbringing {

struct RearerNow {
  Rearer who;
  std::string name;
};

// The child's rearer in the house (the name `rearer` is taken by the kinds of rearer).
// No rearer is chosen yet: none.
std::optional<RearerNow> rearer_of(const world::World& world, const state::State& state,
                                ids::HouseIx house, const house::kin::Kin& child);

}  // namespace sim::household::upbringing
