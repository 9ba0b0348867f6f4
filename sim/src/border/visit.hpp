#pragma once
// The licensed visits of convoys to the border fairs. No licence is granted yet: no
// convoy is admitted and no house has a fair route.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::border::visit {

// Whether the house's convoy holds the licence that permits only trade at the fair.
bool admitted(const state::State& state, ids::HouseIx house, std::uint32_t convoy);

// The house's licensed road to a fair: where its convoys set out and the fair they go to.
struct Route {
  ids::Mkt departure;
  ids::Mkt fair;
  bool operator==(const Route&) const = default;

  static std::optional<Route> for_house(const world::World& world, const state::State& state,
                                        ids::HouseIx house);
};

}  // namespace sim::border::visit
