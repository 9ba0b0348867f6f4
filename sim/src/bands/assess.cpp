#include "bands/assess.hpp"

namespace sim::bands {

Assessment assess_trip(const world::World&, const state::State&, ids::HouseIx, std::uint32_t,
                       ids::Mkt, std::span<const ids::Edge>, double) {
  return {};
}

}  // namespace sim::bands
