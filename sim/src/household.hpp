#pragma once
// The great houses' households.
#include <cstdint>
#include <optional>
#include <string>

#include "core/result.hpp"
#include "household/home_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::household {

// The households' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

// The household's name. Merchant households are not kept yet: empty.
std::string name(const state::State& state, const Home& home);
// The kin id who would head the household after the present head; none while the
// households are not kept.
std::optional<std::uint32_t> pick_head(const state::State& state, const Home& home);
// Why the kin member may not marry now; none while the households are not kept.
std::optional<std::string> unmarriageable(const world::World& world, const state::State& state,
                                          const Home& home, std::uint32_t kin);

}  // namespace sim::household
