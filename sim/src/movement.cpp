#include "movement.hpp"

#include <algorithm>
#include <cmath>

#include "movement/travel_rec.hpp"
#include "world.hpp"

namespace sim::movement {

Movement Movement::make(const world::World& world) {
  Movement m;
  m.flows.assign(world.routes.size() * world.goods.size(), 0.0);
  return m;
}

Trip Trip::along(Kind kind, ids::Mkt from, std::vector<Leg> legs) {
  Trip t;
  t.from = from;
  t.to = legs.empty() ? from : legs.back().to;
  t.kind = kind;
  t.days_left = legs.empty() ? 0.0 : legs.front().days;
  t.legs = std::move(legs);
  t.at = from;
  return t;
}

bool Trip::reaches_its_end(const world::World& /*world*/, const Movement& /*movement*/,
                           ids::Mkt /*at*/) const {
  return true;
}

std::uint8_t Trip::arrival_carriage(const world::World& world, const state::State&) const {
  if (days_left > kRoadHour + 1e-8) return 0;
  std::uint8_t carriage = 0;
  for (const Leg& l : legs) {
    if (l.edge.i() >= world.routes.size()) continue;
    carriage = static_cast<std::uint8_t>(
        carriage | (world.routes[l.edge.i()].mode.kind == world::Mode::road ? 1 : 2));
  }
  return carriage;
}

Result<bool> advance_reporting(const world::World&, state::State&, Trip& trip, ids::Mkt& at) {
  if (trip.kind == Kind::none) return false;
  double u = kRoadHour;
  for (;;) {
    if (!(trip.days_left <= u + 1e-9)) {
      trip.days_left -= u;
      return false;
    }
    const Leg* done = trip.current();
    if (!done)
      return err("a trip from {} to {} lost its path at market {}", trip.from, trip.to, at);
    at = done->to;
    trip.at = at;
    ++trip.leg;
    const double spent = trip.days_left;
    const Leg* next = trip.current();
    if (!next) {
      at = trip.to;
      trip.at = trip.to;
      trip.kind = Kind::none;
      trip.days_left = 0;
      return true;
    }
    trip.days_left = next->days;
    u = std::max(u - spent, 0.0);
    if (u == 0) return false;
  }
}

Status abandon(state::State&, const Trip&) { return {}; }

Status remit_on_pay(const world::World&, state::State&, derived::Derived&, ids::Mkt, ids::Holder,
                    ids::Holder, ids::Holder, std::int64_t, ledger::Kind) {
  return {};
}

double good_jin(const world::World& world, ids::Good good) {
  return good.i() < world.goods.size() ? world.goods[good.i()].weight_jin : 0.0;
}

}  // namespace sim::movement

namespace sim::movement {

Result<TravelWorld> TravelWorld::build(const world::World& /*world*/) { return TravelWorld{}; }

Hazard TravelWorld::hazard(ids::Edge edge) const {
  return edge.i() < hazards.size() ? hazards[edge.i()] : Hazard{};
}

double TravelWorld::risk_on(ids::Edge edge, std::int32_t day) const {
  double risk = hazard(edge).risk;
  for (const Danger& d : dangers)
    if (d.edge == edge && d.last_day > day) {
      if (!(risk >= danger_risk)) risk = danger_risk;
      break;
    }
  return risk * hazard_factor;
}

}  // namespace sim::movement
