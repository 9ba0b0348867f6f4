#include "people/informing/town.hpp"

namespace sim::people::informing {

TownChance town_chance(const world::World&, const state::State&, ids::HouseIx, ids::Mkt,
                       double) {
  return {};
}

}  // namespace sim::people::informing
