#include "labour/day_figures.hpp"

namespace sim::labour {

std::array<double, 4> day_figures(const world::World&, const state::State&, ids::Mkt) {
  return {};
}

}  // namespace sim::labour
