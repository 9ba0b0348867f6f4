#include "offices/open.hpp"

namespace sim::offices {

holders::Holders lay_rows(const world::World& /*world*/, holders::Holders holders) { return holders; }

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::offices
