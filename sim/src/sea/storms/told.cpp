#include "sea/storms/told.hpp"

namespace sim::sea::storms {

void told(const world::World&, state::State&, ids::Mkt, std::int32_t, ids::Mkt, std::int32_t,
          ids::Mkt) {}

}  // namespace sim::sea::storms
