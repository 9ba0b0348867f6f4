#pragma once
// The bundled sample era and its world, read and built once for every test that uses them.
#include <optional>
#include <string_view>

#include <cstdint>

#include "core/result.hpp"
#include "derived.hpp"
#include "era.hpp"
#include "ids.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::testing {

const era::Era& sample_era();
const world::World& sample_world();

// A new game of the sample era (seed 7) with its derived caches, opened once.
struct OpenedSample {
  state::State state;
  derived::Derived derived;
};
const OpenedSample& opened_sample();

// A new game's state at the era's first day, with the merchants' first rounds run, as an
// open game starts from it.
Result<state::State> new_state(const world::World& world, std::uint64_t seed,
                               std::optional<ids::Mkt> seat = std::nullopt);

// A good of the sample era by its id; a test failure (and good 0) when there is none.
ids::Good sample_good(std::string_view id);

}  // namespace sim::testing
