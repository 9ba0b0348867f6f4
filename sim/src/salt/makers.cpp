#include "salt/makers.hpp"

#include <algorithm>
#include <limits>

namespace sim::salt {

double Offer::price() const {
  for (const Tier& t : tiers)
    if (t.units > 0) return t.price;
  return std::numeric_limits<double>::infinity();
}

double Offer::at(double max_price) const {
  double units = 0;
  for (const Tier& t : tiers)
    if (t.units > 0 && t.price <= max_price) units += t.units;
  return units;
}

double Offer::cost(double units) const {
  double left = units;
  double cost = 0;
  for (const Tier& t : tiers) {
    if (!(left > 0)) break;
    const double take = std::min(left, std::max(t.units, 0.0));
    cost += take * t.price;
    left -= take;
  }
  return cost;
}

double Offer::affordable(double wen, double max_price) const {
  double left = wen;
  double units = 0;
  for (const Tier& t : tiers) {
    if (!(t.units > 0) || !(t.price <= max_price) || !(left > 0)) continue;
    const double take = t.price > 0 ? std::min(t.units, left / t.price) : t.units;
    units += take;
    left -= take * t.price;
  }
  return units;
}

std::optional<Makers> makers(const world::World&, const state::State&, ids::Mkt, ids::Good) {
  return std::nullopt;
}

double makers_sell_to(const world::World&, const state::State&, ids::HouseIx, ids::Mkt,
                      ids::Good) {
  return 0;
}

double makers_regard(const world::World&, const state::State&, ids::HouseIx, ids::Mkt) {
  return 0;
}

double regard_threshold(const world::World&) { return 0; }

Result<Bought> from_makers(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                           ids::Mkt, ids::Good, double, const Offer&) {
  return Bought{};
}

void makers_bought(state::State&, ids::HouseIx, ids::Mkt) {}

}  // namespace sim::salt
