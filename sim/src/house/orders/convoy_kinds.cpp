// A house's convoys: their moves, a new convoy formed at a market, the transport a convoy
// buys from its town and sells back, and its standing route. Licences are in licence_kind.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "core/numtext.hpp"
#include "derived.hpp"
#include "firm/hand_convoy.hpp"
#include "firm/hands.hpp"
#include "house.hpp"
#include "house/moves.hpp"
#include "house/orders.hpp"
#include "house/orders/families.hpp"
#include "house/orders/licence_kind.hpp"
#include "house/payments.hpp"
#include "house/trade_order.hpp"
#include "house_rec.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "market/trade.hpp"
#include "movement.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "sea/weight.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders::convoy_kinds {

namespace {

namespace k = sim::orders::kind;
namespace as = sim::orders::assignment;
using sim::orders::Outcome;
using sim::orders::Unit;
using sim::orders::Units;

// Loads may pass the room by float rounding alone.
constexpr double kLoadSlack = 1e-6;

struct MoveOf {
  std::uint32_t convoy = 0;
  ids::Mkt to;
  MoveAsk ask;
};

std::optional<MoveOf> move_of(const sim::orders::Kind& kind) {
  if (const auto* m = std::get_if<k::Move>(&kind.v)) return MoveOf{m->convoy, m->to, {}};
  if (const auto* m = std::get_if<k::MoveHidden>(&kind.v))
    return MoveOf{m->convoy, m->to, {.hidden = true}};
  if (const auto* m = std::get_if<k::MoveOwnBoats>(&kind.v))
    return MoveOf{m->convoy, m->to, {.own_boats = true}};
  if (const auto* m = std::get_if<k::MovePrepared>(&kind.v))
    return MoveOf{m->convoy, m->to, {m->hidden, m->own_boats, m->guards, m->company}};
  return std::nullopt;
}

Outcome done_without_detail() { return Outcome{sim::orders::Done{}}; }

bool is_port(const world::World& world, ids::Mkt m) {
  return m.i() < world.sea_ports.size() && world.sea_ports[m.i()];
}

double& count_of(Units& u, Unit unit) {
  switch (unit) {
    case Unit::Boat: return u.boat;
    case Unit::Cart: return u.cart;
    case Unit::Ship: return u.ship;
    case Unit::Pack: break;
  }
  return u.pack;
}

const settings::engine::Carrier& carrier(const world::World& world, Unit unit) {
  const auto& t = world.settings.settings.transport;
  switch (unit) {
    case Unit::Boat: return t.boat;
    case Unit::Cart: return t.cart;
    case Unit::Ship: return t.ship;
    case Unit::Pack: break;
  }
  return t.pack;
}

constexpr std::array<Unit, 4> kUnits{Unit::Boat, Unit::Cart, Unit::Ship, Unit::Pack};

// A whole count of at least one unit; infinity is no count of units either.
bool whole_units(double n) { return std::isfinite(n) && n >= 1 && n == std::floor(n); }

// Is the leader free to form the convoy: none when he is, else the refusal. He may be kin
// or a hand the house hired.
std::optional<std::string> leader_refusal(const world::World& world, const state::State& state,
                                          ids::HouseIx house, std::uint32_t leader) {
  const House& h = state.houses[house];
  auto it = std::ranges::find_if(h.kin, [&](const kin::Kin& x) { return x.id == leader; });
  if (it == h.kin.end()) {
    if (!firm::hands::is_hand(state, house, leader)) return "no such kin";
    // A hired hand is taken on for the work, whatever his age.
    if (!firm::hands::idle(state, house, leader)) return "the man is busy";
    return std::nullopt;
  }
  if (!std::holds_alternative<as::None>(it->assignment)) return "the kin is busy";
  const double least = world.settings.house_orders.leader_age;
  if (it->sex != 0 || it->barred || !(static_cast<double>(it->age) >= least))
    return fmt::format("a convoy is led by a man of {} or more", msg_float(least));
  return std::nullopt;
}

Result<Outcome> new_convoy(const world::World& world, state::State& state,
                           derived::Derived& derived, ids::HouseIx house, const k::NewConvoy& x) {
  if (auto refusal = leader_refusal(world, state, house, x.leader)) return fail(*refusal);
  const ids::Mkt m = x.market;
  if (m.i() >= world.all_markets || !present(state, house, m))
    return fail("the house has no presence there");
  if (!at_home(world, m)) return fail("no convoy is formed abroad");

  Units units;
  if (x.units) {
    auto whole = [](double v) { return std::floor(v) > 0 ? std::floor(v) : 0.0; };
    units = Units{whole(x.units->boat), whole(x.units->cart), whole(x.units->ship),
                  whole(x.units->pack)};
  }
  if (units.ship > 0 && !is_port(world, m)) return fail("sea-going ships are bought at a port");
  double cost = 0;
  for (Unit u : kUnits) cost += count_of(units, u) * carrier(world, u).price;
  if (!payments::can_market(world, state, house, m, ledger::Kind::Transport, cost))
    return needs(derived, js::round_wen(cost));
  if (cost > 0) {
    SIM_TRY(std::int64_t paid,
            pay_towns(world, state, derived, house, m, cost, ledger::Kind::Transport));
    (void)paid;
  }

  const std::uint32_t id = house::new_convoy(world, state, house, m, units);
  House& h = state.houses[house];
  const auto at = find_convoy(state, house, id);
  if (!at) fatal("a new convoy missing from its house's list");
  h.convoys[*at].leader = x.leader;
  auto kin = std::ranges::find_if(h.kin, [&](const kin::Kin& k) { return k.id == x.leader; });
  if (kin != h.kin.end())
    kin->assignment = as::Convoy{id};
  else
    firm::hands::lead(state, house, x.leader, id);
  return Outcome::done(fmt::format("{}-c{}", h.id, id));
}

Result<Outcome> buy_transport(const world::World& world, state::State& state,
                              derived::Derived& derived, ids::HouseIx house,
                              const sim::orders::Order& order, const k::BuyTransport& x,
                              bool pending) {
  const auto at = find_convoy(state, house, x.convoy);
  if (!at) return fail("no such convoy");
  if (!whole_units(x.n)) return fail("a whole number of units");
  const Convoy& c = state.houses[house].convoys[*at];
  if (c.travel) {
    if (pending) return fail("convoy still travelling");
    return wait_on(state, house, *at, order, false);
  }
  const ids::Mkt m = c.at;
  if (!at_home(world, m)) return fail("no transport is bought abroad");
  if (x.unit == Unit::Ship && !is_port(world, m))
    return fail("sea-going ships are bought at a port");
  const double cost = carrier(world, x.unit).price * x.n;
  if (!payments::can_market(world, state, house, m, ledger::Kind::Transport, cost))
    return needs(derived, js::round_wen(cost));
  SIM_TRY(std::int64_t paid,
          pay_towns(world, state, derived, house, m, cost, ledger::Kind::Transport));
  (void)paid;
  count_of(state.houses[house].convoys[*at].units, x.unit) += x.n;
  return done_without_detail();
}

Result<Outcome> sell_transport(const world::World& world, state::State& state,
                               derived::Derived& derived, ids::HouseIx house,
                               const k::SellTransport& x) {
  const auto at = find_convoy(state, house, x.convoy);
  if (!at) return fail("no such convoy");
  if (!whole_units(x.count)) return fail("a whole number of units");
  auto priced = transport_sale(world, state, house, *at, static_cast<std::uint8_t>(x.unit),
                               x.count);
  if (auto* refusal = std::get_if<std::string>(&priced)) return fail(std::move(*refusal));
  const auto [sold, price] = std::get<std::pair<double, std::int64_t>>(priced);

  const Convoy& c = state.houses[house].convoys[*at];
  Units kept = c.units;
  count_of(kept, x.unit) -= sold;
  // A convoy left with no transport at all carries on foot, without a limit.
  if (kept.boat != 0 || kept.cart != 0 || kept.ship != 0 || kept.pack != 0) {
    const double load =
        movement::cargo_jin(world, c.lines()) +
        static_cast<double>(sea::coin_aboard(state, house, c.id)) * sea::jin_per_wen(world);
    double room = 0;
    for (Unit u : kUnits) room += count_of(kept, u) * carrier(world, u).capacity_jin;
    if (load > room + kLoadSlack) return fail("cargo does not fit the transport kept");
  }

  const ids::Mkt m = c.at;
  const holders::HolderLayout& layout = world.holder_layout;
  const std::size_t cls = world.roles.town;
  if (m.i() >= layout.markets || cls >= layout.classes)
    return err("no townsfolk to buy transport at market {}", m.i());
  const ids::Holder town{
      static_cast<std::uint32_t>(layout.class_base + std::size_t{layout.classes} * m.i() + cls)};
  SIM_TRY(std::int64_t paid,
          market::pay_market(world, state, derived, m, town, sold * static_cast<double>(price),
                             state.houses[house].holder, ledger::Kind::Transport, std::nullopt));
  (void)paid;
  state.houses[house].convoys[*at].units = kept;
  return Outcome::done(fmt::format("sold {} transport units", msg_float(sold)));
}

Outcome set_standing(const world::World& world, state::State& state, ids::HouseIx house,
                     const k::SetStanding& x) {
  const auto at = find_convoy(state, house, x.convoy);
  if (!at) return fail("no such convoy");
  Convoy& c = state.houses[house].convoys[*at];
  if (!x.route) {
    c.standing.reset();
    return done_without_detail();
  }
  const auto& stops = x.route->stops;
  if (stops.size() < 2) return fail("a route needs two stops");
  if (std::ranges::any_of(stops, [&](const auto& s) { return !at_home(world, s.market); }))
    return fail("voyages abroad are not standing-route stops");
  const std::uint8_t mask = convoy_mask(c);
  const ids::Mkt first = stops.front().market;
  for (const auto& s : stops)
    if (s.market != first &&
        world.paths.path_edges(mask, s.market.i(), first.i(), true, world.routes).empty())
      return fail("a stop is out of reach for the convoy's transport");
  c.standing = Standing{*x.route, 0, 0};
  return done_without_detail();
}

}  // namespace

Result<sim::orders::Outcome> run(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const sim::orders::Order& order, bool pending) {
  const sim::orders::Kind& kind = *order.kind;
  if (const auto move = move_of(kind))
    return move_order(world, state, derived, house, order, move->convoy, move->to, move->ask,
                      pending, false);
  if (const auto* x = std::get_if<k::NewConvoy>(&kind.v))
    return new_convoy(world, state, derived, house, *x);
  if (const auto* x = std::get_if<k::BuyTransport>(&kind.v))
    return buy_transport(world, state, derived, house, order, *x, pending);
  if (const auto* x = std::get_if<k::SellTransport>(&kind.v))
    return sell_transport(world, state, derived, house, *x);
  if (const auto* x = std::get_if<k::SetStanding>(&kind.v))
    return set_standing(world, state, house, *x);
  if (const auto* x = std::get_if<k::Licence>(&kind.v))
    return licence(world, state, derived, house, *x);
  return fail(fmt::format("{}: not a convoy order", kind.type_name()));
}

}  // namespace sim::house::orders::convoy_kinds
