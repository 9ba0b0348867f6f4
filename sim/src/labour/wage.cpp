#include "labour/wage.hpp"

#include "state.hpp"
#include "world.hpp"

namespace sim::labour {

double wage(const world::World& world, const state::State&, ids::Mkt market) {
  const ids::Mkt town = world.counties.prefecture(market);
  return town.i() < world.opening_wages.size() ? world.opening_wages[town.i()] : 0.0;
}

}  // namespace sim::labour
