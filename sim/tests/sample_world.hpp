#pragma once
// The bundled sample era and its world, read and built once for every test that uses them.
#include "era.hpp"
#include "world.hpp"

namespace sim::testing {

const era::Era& sample_era();
const world::World& sample_world();

}  // namespace sim::testing
