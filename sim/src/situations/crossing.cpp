#include "situations/crossing.hpp"

namespace sim::situations {

std::optional<CrossingTerms> crossing(const world::World&, const state::State&, ids::HouseIx,
                                      ids::Mkt, ids::Mkt, bool) {
  return std::nullopt;
}

}  // namespace sim::situations
