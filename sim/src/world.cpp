#include "world.hpp"

namespace sim::world {

void World::lay_out_holders() {
  std::uint32_t others = markets() > class_markets ? markets() - class_markets : 0;
  holder_layout = holders::HolderLayout::make(class_markets, others, classes, areas);
}

}  // namespace sim::world
