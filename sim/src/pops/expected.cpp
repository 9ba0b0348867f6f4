#include "pops/expected.hpp"

#include "world.hpp"

namespace sim::pops {

std::vector<double> expected_by(const world::World& world, ids::Mkt /*market*/, bool /*habits*/,
                                const std::function<double(std::size_t)>& /*weight*/) {
  return std::vector<double>(world.goods.size(), 0.0);
}

}  // namespace sim::pops
