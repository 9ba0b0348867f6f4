#pragma once
// The market a foreign polity keeps for houses resident in its district. Not kept yet: no
// house has one.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::polities::resident {
struct District;
}

namespace sim::polities::resident_market {

struct ResidentMarket {
  ids::Mkt market;
  // The day of the quote the house knows, and whether a kept price record of that day
  // still holds it (else the quote is the live market's).
  std::int32_t day = 0;
  bool recorded = false;
  bool operator==(const ResidentMarket&) const = default;

  // The house's resident market at `market`, or none.
  static std::optional<ResidentMarket> at(const world::World& world, const state::State& state,
                                          ids::HouseIx house, ids::Mkt market);

  // The resident-market quote the house knows at `market` of that district; none while no
  // house has a resident market.
  static std::optional<ResidentMarket> known(const resident::District& district,
                                             const world::World& world, const state::State& state,
                                             ids::HouseIx house, ids::Mkt market);
};

}  // namespace sim::polities::resident_market
