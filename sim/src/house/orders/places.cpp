// The house's places: how goods are handled at them, building them, and storing goods in
// the warehouse from a convoy and back.
#include <algorithm>
#include <cmath>
#include <limits>

#include "derived.hpp"
#include "core/num.hpp"
#include "debts/vault.hpp"
#include "firm/leases.hpp"
#include "firm/leases/rent.hpp"
#include "firm/rooms.hpp"
#include "handling.hpp"
#include "house.hpp"
#include "house/orders.hpp"
#include "house/payments.hpp"
#include "house/trade.hpp"
#include "house_rec.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "letters/aboard.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "premises/keeper_goods.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders {

namespace {

using sim::orders::Done;
using sim::orders::Outcome;

Outcome done_quietly() { return Outcome{Done{}}; }

// The smaller of two, or NaN when either is: the money rules' min.
double min_or_nan(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  return std::min(a, b);
}

bool has_branch(const House& h, ids::Mkt market) {
  return std::ranges::any_of(h.branches, [&](const Branch& b) { return b.market == market; });
}

bool standing_at(const Convoy& c, ids::Mkt market) { return !c.travel && c.at == market; }

bool no_transport(const sim::orders::Units& u) {
  return !(u.boat > 0) && !(u.cart > 0) && !(u.ship > 0) && !(u.pack > 0);
}

}  // namespace

Result<Outcome> set_handling(const world::World&, state::State& state, derived::Derived&,
                             ids::HouseIx house, const sim::orders::Order& order, bool now) {
  const auto* x = std::get_if<sim::orders::kind::SetHandling>(&order.kind->v);
  if (!x) return fail("not a handling order");
  const bool sequential = x->mode == handling::Mode::Sequential;
  if (x->convoy) {
    const std::optional<std::size_t> at = find_convoy(state, house, *x->convoy);
    if (!at) return fail("no such convoy");
    const Convoy& convoy = state.houses[house].convoys[*at];
    if (order.by == sim::orders::By::Auto && !convoy.auto_)
      return Outcome::done("convoy led by hand");
    if (!x->market || standing_at(convoy, *x->market)) {
      state.handling.set_mode(house, handling::Convoy{convoy.id}, sequential);
      return Outcome::done("handling set");
    }
    if (now) return fail("convoy not at the market");
    return wait_on(state, house, *at, order, false);
  }
  if (!x->market || !has_warehouse(state, house, *x->market)) return fail("no such warehouse");
  state.handling.set_mode(house, handling::Warehouse{*x->market}, sequential);
  return Outcome::done("handling set");
}

Result<Outcome> build(const world::World& world, state::State& state, derived::Derived& derived,
                      ids::HouseIx house, sim::orders::Building building, ids::Mkt market,
                      std::optional<std::uint16_t> workshop, bool keeper) {
  using sim::orders::Building;
  const auto& sizes = world.settings.debts.buildings;
  if (!at_home(world, market)) return fail("no such province");
  const House& h = state.houses[house];
  const bool branch = building == Building::Branch || building == Building::LeasedBranch;
  if (branch && has_branch(h, market)) return fail("a branch is already there");
  if (building == Building::LeasedBranch) {
    std::uint8_t lease = 1;
    if (has_warehouse(state, house, market)) {
      if (!firm::leases::leased_warehouse(state, house, market))
        return fail("a warehouse is already there");
      lease = 2;
    } else {
      SIM_TRY(Outcome rented,
              firm::leases::rent(world, state, derived, house, market,
                                         sat_u32(std::round(sizes.branch_jian))));
      if (!rented.ok()) return rented;
    }
    state.houses[house].branches.push_back(Branch{std::nullopt, market});
    premises::keeper::leased_branch(state, house, market, lease, keeper);
    return done_quietly();
  }
  if (building == Building::Pawnshop) return fail("no such building pawnshop");
  const auto cost = static_cast<std::int64_t>(building_value(world, building));
  const auto amount = static_cast<double>(cost);
  if (!payments::can_market(world, state, house, market, ledger::Kind::Building, amount))
    return needs(derived, cost);
  if (building == Building::Workshop && (!workshop || *workshop >= world.workshops.size()))
    return fail("no such workshop type");
  if (building == Building::Warehouse && has_warehouse(state, house, market))
    return fail("a warehouse is already there");
  SIM_TRY(std::int64_t paid,
          pay_towns(world, state, derived, house, market, amount, ledger::Kind::Building));
  (void)paid;
  House& hh = state.houses[house];
  if (building == Building::Warehouse) {
    open_warehouse(world, state, house, market);
  } else if (building == Building::Workshop) {
    Workshop w;
    w.id = state.next_id++;
    w.market = market;
    w.kind = *workshop;
    w.level = 1;
    w.auto_ = hh.systems[static_cast<std::size_t>(sim::orders::System::Workshops)];
    hh.workshops.push_back(w);
  } else {
    // A warehouse opened with the branch starts empty for the keeper; one the house had
    // already keeps its own goods.
    const bool had = has_warehouse(state, house, market);
    if (!had) open_warehouse(world, state, house, market);
    state.houses[house].branches.push_back(Branch{std::nullopt, market});
    premises::keeper::opened(state, house, market, keeper, had ? std::uint8_t{4} : std::uint8_t{0});
  }
  return done_quietly();
}

Result<Outcome> store(const world::World& world, state::State& state, derived::Derived&,
                      ids::HouseIx house, const sim::orders::Order& order, std::uint32_t id,
                      double qty, ids::Mkt market, ids::Good good, StoreMode mode, bool now) {
  const std::optional<std::size_t> at = find_convoy(state, house, id);
  if (!at || good.i() >= world.goods.size()) return fail("no such convoy or good");
  if (!standing_at(state.houses[house].convoys[*at], market)) {
    if (now) return fail("convoy not at the market");
    return wait_on(state, house, *at, order, false);
  }
  if (!has_warehouse(state, house, market)) return fail("no warehouse there");
  if (firm::leases::let_out(state, house, market)) return fail("the warehouse is let");
  const double weight = world.goods[good.i()].weight_jin;

  if (mode == StoreMode::Withdraw) {
    const ids::Qty free = debts::vault::free(state, house, market, good);
    const double room = trade::convoy_room(world, state, house, *at);
    const double units =
        min_or_nan(room / weight, min_or_nan(static_cast<double>(free) / 1e6, qty));
    const ids::Qty taken = std::min(free, js::round_wen(units * 1e6));
    if (std::isnan(qty) || taken <= 0) return fail("nothing to withdraw or no room");
    const std::int64_t kept = premises::keeper::taken_out(state, house, market, good, taken);
    const TakenStock stored = take_stored_with_cost(state, house, market, good, taken);
    const handling::Goods parcel{good, taken, kept + stored.cost};
    handling::begin(world, state, house, handling::Convoy{id}, handling::Warehouse{market},
                    parcel, static_cast<double>(taken) / 1e6 * weight);
    return done_quietly();
  }

  const House& h = state.houses[house];
  if (mode == StoreMode::Keeper) {
    if (h.seat == market) return fail("the house keeps its seat itself: no keeper sells there");
    if (!premises::keeper::takes(state, house, market))
      return fail("no branch with its man there to keep it");
    if (premises::perishable(world, good)) return fail("fresh goods are not kept");
  }
  const Convoy& convoy = h.convoys[*at];
  const ids::Qty cargo = good.i() < convoy.cargo.size() ? convoy.cargo[good.i()] : 0;
  const std::int64_t basis = good.i() < convoy.cost_basis.size() ? convoy.cost_basis[good.i()] : 0;
  const ids::Qty own = cargo - letters::others_aboard(state, house, id, good);
  const ids::Qty wanted = js::round_wen(qty * 1e6);
  const ids::Qty moved = std::min(own, wanted);
  if (std::isnan(qty) || moved <= 0) return fail("the convoy holds none");
  std::int64_t cost =
      wanted >= own ? basis
                    : js::round_wen(static_cast<double>(moved) / static_cast<double>(own) *
                                    static_cast<double>(basis));
  Convoy& c = state.houses[house].convoys[*at];
  c.cargo[good.i()] -= moved;
  if (good.i() < c.cost_basis.size()) c.cost_basis[good.i()] -= cost;
  const double lot_weight = static_cast<double>(moved) / 1e6 * weight;
  if (mode == StoreMode::Keeper) {
    const std::int32_t ends =
        handling::finished_on(world, state, house, handling::Warehouse{market}, lot_weight);
    premises::keeper::hand_over(state, house, market, good, moved, cost, ends,
                                no_transport(c.units));
    cost = 0;
  }
  handling::begin(world, state, house, handling::Warehouse{market}, handling::Convoy{id},
                  handling::Goods{good, moved, cost}, lot_weight);
  return done_quietly();
}

}  // namespace sim::house::orders
