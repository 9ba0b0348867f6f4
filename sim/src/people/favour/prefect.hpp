#pragma once
// The prefect of a place. No prefects are kept yet: no place has one.
#include <optional>
#include <string>

#include "household/home_rec.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::favour {

// The prefect's person key.
std::optional<std::string> prefect(const world::World& world, const state::State& state,
                                   ids::Mkt market);
// The household of the man who holds the prefect's office there.
std::optional<household::Home> prefect_home(const world::World& world, const state::State& state,
                                            ids::Mkt market);

}  // namespace sim::people::favour
