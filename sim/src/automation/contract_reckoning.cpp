#include "automation/contract_reckoning.hpp"

namespace sim::automation::state {

std::optional<Way> contract_reckoning(const world::World&, const sim::state::State&, ids::HouseIx,
                                      ids::Good, double, double, ids::Mkt, std::uint8_t) {
  return std::nullopt;
}

std::optional<double> no_way_figure(const sim::state::State&, ids::HouseIx) {
  return std::nullopt;
}

}  // namespace sim::automation::state
