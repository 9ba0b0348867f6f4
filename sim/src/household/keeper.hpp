#pragma once
// The keeper of a household at home: the member who runs it while the head is away.
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::household::keeper {

struct Keeper {
  std::uint32_t man = 0;  // the keeper's man id
  bool operator==(const Keeper&) const = default;
};

// The keeper of the house's household at home, if any. Keepers are not kept yet: none.
std::optional<Keeper> keeper(const world::World& world, const state::State& state,
                             ids::HouseIx house);

// The keeper's name. Keepers are not kept yet: empty.
std::string name_of(const state::State& state, ids::HouseIx house, std::uint32_t person);

}  // namespace sim::household::keeper
