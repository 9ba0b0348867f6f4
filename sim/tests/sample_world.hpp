#pragma once
// The bundled sample era and its world, read and built once for every test that uses them.
#include <string_view>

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

// A good of the sample era by its id; a test failure (and good 0) when there is none.
ids::Good sample_good(std::string_view id);

}  // namespace sim::testing
