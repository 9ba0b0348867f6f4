#include "polities/resident_market.hpp"

namespace sim::polities::resident_market {

std::optional<ResidentMarket> ResidentMarket::at(const world::World&, const state::State&,
                                                 ids::HouseIx, ids::Mkt) {
  return std::nullopt;
}

std::optional<ResidentMarket> ResidentMarket::known(const resident::District&, const world::World&,
                                                    const state::State&, ids::HouseIx, ids::Mkt) {
  return std::nullopt;
}

}  // namespace sim::polities::resident_market
