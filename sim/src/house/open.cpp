#include "house/open.hpp"

namespace sim::house::open {

Status open(const world::World& /*world*/, state::State& /*state*/, const Opening& /*opening*/) {
  return {};
}

}  // namespace sim::house::open
