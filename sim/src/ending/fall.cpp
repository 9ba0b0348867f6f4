// What a house loses where the realm falls, and where its kin stand when it does.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "ending.hpp"
#include "ending/world_rec.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "money_areas/exchange.hpp"
#include "money_areas_rec.hpp"
#include "orders/values_rec.hpp"
#include "pawn.hpp"
#include "situations.hpp"
#include "state.hpp"
#include "vouchers.hpp"
#include "world.hpp"

namespace sim::ending {

namespace fall {

// What is lost of a holding at a place when the game ends now: by the situation's
// holders when a crisis situation holds the reckoning, else by the place's region.
struct Mode {
  bool situation = false;

  double lost_share(const world::World& world, const state::State& state, ids::Mkt m) const {
    const auto& factor = world.settings.ending.factor;
    if (situation)
      return situations::closed_with_holders(world, state, m, nullptr) ? 1.0 - factor.north : 0.0;
    switch (world.ending.region_of(m).value_or(kOutside)) {
      case kNorth: return 1.0 - factor.north;
      case kHalf: return 1.0 - factor.half;
      default: return 1.0 - factor.south;
    }
  }
};

double goods_at_base(const world::World& world, const std::vector<ids::Qty>& goods) {
  double v = 0;
  const std::size_t n = std::min(goods.size(), world.goods.size());
  for (std::size_t g = 0; g < n; ++g)
    v += static_cast<double>(goods[g]) / static_cast<double>(ids::kUnit) *
         world.goods[g].base_price;
  return v;
}

}  // namespace fall

ids::Mkt convoy_place(const world::World& world, const house::House& house,
                      std::uint32_t convoy_index) {
  const house::Convoy& c = house.convoys.at(convoy_index);
  if (!c.travel) return c.at;
  const movement::Trip& trip = *c.travel;
  const ids::Mkt start = trip.leg == 0 ? trip.from : c.at;
  double progress = 1.0 - trip.days_left / trip.leg_days;
  progress = std::clamp(progress, 0.0, 1.0);  // NaN stays NaN and counts as past half
  if (progress < 0.5) return start;
  if (trip.edge.i() >= world.routes.size()) return start;
  const world::Route& r = world.routes[trip.edge.i()];
  return r.a != start ? r.a : r.b;
}

ids::Mkt kin_place(const world::World& world, const house::House& house,
                   const house::kin::Kin& kin) {
  namespace a = sim::orders::assignment;
  if (const auto* c = std::get_if<a::Convoy>(&kin.assignment)) {
    for (std::size_t i = 0; i < house.convoys.size(); ++i)
      if (house.convoys[i].id == c->convoy)
        return convoy_place(world, house, static_cast<std::uint32_t>(i));
    return house.seat;
  }
  if (const auto* b = std::get_if<a::Branch>(&kin.assignment)) return b->market;
  if (const auto* b = std::get_if<a::Beside>(&kin.assignment))
    return kin.travelling ? kin.travelling->to : b->at;
  return house.seat;
}

std::vector<std::size_t> kin_lost_at_fall(const world::World& world, const house::House& house) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < house.kin.size(); ++i)
    if (world.ending.region_of(kin_place(world, house, house.kin[i])) == kNorth) out.push_back(i);
  return out;
}

FallLosses fall_losses(const world::World& world, const state::State& state,
                       ids::HouseIx house) {
  const house::House& h = state.houses[house];
  const auto& cfg = world.settings.ending;
  const fall::Mode mode{situations::reckoning(world, state).has_value()};
  auto lost = [&](ids::Mkt m) { return mode.lost_share(world, state, m); };
  const ids::Holder k = h.holder;
  const ids::Area home = state.holders.area[k.v];
  const double cash_held = std::max(static_cast<double>(state.holders.coin[k.v]), 0.0);

  double cash = 0, deposit = 0, vouchers = 0, paper = 0, stock = 0, transport = 0,
         buildings = 0, pawnshops = 0;
  bool deposits_lost = false;
  if (mode.situation) {
    if (situations::closed_with_holders(world, state, h.seat, nullptr))
      cash = (1.0 - cfg.north_cash) * cash_held;
    // The world names no capital yet, so deposits and vouchers stay safe in a situation.
    deposits_lost = false;
  } else {
    if (world.ending.region_of(h.seat) == kNorth) cash = (1.0 - cfg.north_cash) * cash_held;
    deposits_lost = true;
  }
  if (deposits_lost) {
    deposit = std::max(static_cast<double>(h.deposit), 0.0);
    vouchers = vouchers::value(world, state, house);
    const std::vector<std::int64_t> area_money = ledger::area_money(state);
    for (const ids::Holder p : money_areas::exchange::purses_of(state, k)) {
      const std::int64_t c = state.holders.coin[p.v];
      if (c <= 0) continue;
      const ids::Area area = state.holders.area[p.v];
      const double e = money_areas::exchange::value(state, area, home);
      double g = 0;
      const auto& areas = state.money.areas;
      if (area.i() < areas.size() && areas[area.i()] && areas[area.i()]->paper_on() &&
          areas[area.i()]->outstanding >= 1 && area.i() < area_money.size() &&
          area_money[area.i()] > 0)
        g = std::min(static_cast<double>(areas[area.i()]->outstanding) /
                         static_cast<double>(area_money[area.i()]),
                     1.0);
      paper += (e * static_cast<double>(c)) * g;
    }
  }

  const auto& units = world.settings.settings.transport;
  for (std::uint32_t i = 0; i < h.convoys.size(); ++i) {
    const house::Convoy& c = h.convoys[i];
    const double l = lost(convoy_place(world, h, i));
    stock += l * fall::goods_at_base(world, c.cargo);
    transport += l * (c.units.boat * units.boat.price + c.units.cart * units.cart.price);
  }
  const double warehouse = house::building_value(world, sim::orders::Building::Warehouse);
  for (const auto& [m, goods] : h.warehouses) {
    stock += lost(m) * fall::goods_at_base(world, goods);
    if (house::warehouse_deed(state, house, m)) buildings += lost(m) * warehouse;
  }
  const double branch = house::building_value(world, sim::orders::Building::Branch);
  for (const house::Branch& b : h.branches)
    if (house::branch_deed(state, house, b.market)) buildings += lost(b.market) * branch;
  const double workshop = house::building_value(world, sim::orders::Building::Workshop);
  for (const house::Workshop& w : h.workshops)
    buildings += static_cast<double>(w.level) * lost(w.market) * workshop;
  for (const pawn::OwnedShop& p : pawn::shops_of(state, house)) {
    const double e = money_areas::exchange::value(state, state.holders.area[p.holder.v], home);
    pawnshops += e * (lost(p.market) * (static_cast<double>(p.out) +
                                        static_cast<double>(state.holders.coin[p.holder.v])));
  }
  return FallLosses{round_up_half(cash),      round_up_half(deposit), round_up_half(vouchers),
                    round_up_half(paper),     round_up_half(stock),   round_up_half(transport),
                    round_up_half(buildings), round_up_half(pawnshops)};
}

}  // namespace sim::ending
