#include "connections/cfg_rec.hpp"

namespace sim::connections {

Result<std::optional<Cfg>> Cfg::build(const world::World& /*world*/) {
  return std::optional<Cfg>{};
}

}  // namespace sim::connections
