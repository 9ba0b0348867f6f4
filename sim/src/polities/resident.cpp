#include "polities/resident.hpp"

namespace sim::polities::resident {

std::optional<District> district(const world::World&, ids::Mkt) { return std::nullopt; }

bool visited(const world::World&, ids::Mkt) { return false; }

std::vector<ids::Mkt> local_towns(const world::World&, const state::State&) { return {}; }

bool Road::open(const world::World&, const state::State&, ids::HouseIx, ids::Mkt,
                ids::Mkt) const {
  return false;
}

std::optional<Road> road(const world::World&, ids::Mkt, ids::Mkt) { return std::nullopt; }

std::optional<ids::Holder> local_towns(const world::World&, const state::State&, ids::HouseIx) {
  return std::nullopt;
}

double marriage_dowry(const world::World&) { return 0; }

std::optional<Listing> listing(const world::World&, ids::Mkt) { return std::nullopt; }

}  // namespace sim::polities::resident
