#pragma once
// The occasions of a house convoy landing from abroad.
#include <cstddef>
#include <string>

#include "core/result.hpp"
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

namespace sim::occasions::convoy {

// The landing's kind: "away", "office" or "hidden". Every landing is "away" while no
// occasion tells them apart.
std::string before_landing(const world::World& world, const state::State& state,
                           ids::HouseIx house, std::size_t convoy);
// The landing occasion of that kind. None is raised yet.
Status landing(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, std::size_t convoy, const std::string& kind);

}  // namespace sim::occasions::convoy
