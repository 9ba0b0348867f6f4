#include "border/fair_road.hpp"

#include "border/visit.hpp"
#include "house/convoy_rec.hpp"
#include "movement.hpp"
#include "movement/travel.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::border::visit {

std::optional<FairRoad> fair_road(const world::World&, const state::State&, ids::HouseIx,
                                  const Route&) {
  return std::nullopt;
}

bool resident(const world::World&, const state::State&, ids::HouseIx, ids::Mkt, RouteKind) {
  return false;
}

bool open(const world::World&, const state::State&, std::uint16_t, ids::Mkt) { return false; }

bool can_carry(const world::World& world, ids::Edge edge, const house::Convoy& convoy) {
  const auto& u = convoy.units;
  if (u.boat > 0 || u.ship > 0) return false;
  if (u.cart <= 0 && u.pack <= 0) return true;
  return movement::cargo_jin(world, convoy.lines()) <=
         movement::capacity_on_path(world, {u.boat, u.cart, u.ship, u.pack},
                                    std::span<const ids::Edge>(&edge, 1)) +
             1e-6;
}

std::optional<std::string> cargo_refusal(const world::World&, const state::State&,
                                         const house::Convoy&) {
  return std::nullopt;
}

std::int64_t freight(const world::World&, ids::Edge, const house::Convoy&) { return 0; }

void admit(state::State&, ids::HouseIx, std::uint32_t) {}

}  // namespace sim::border::visit
