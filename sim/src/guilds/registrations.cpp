#include "guilds/registrations.hpp"

namespace sim::guilds {

std::vector<Registration> registrations(const world::World&, const state::State&, ids::HouseIx) {
  return {};
}

}  // namespace sim::guilds
