#include "house/open.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/num.hpp"
#include "firm/land/deed.hpp"
#include "firm/leases/rent.hpp"
#include "house.hpp"
#include "house/kin.hpp"
#include "household/upbringing.hpp"
#include "information/postings.hpp"
#include "js.hpp"
#include "orders_rec.hpp"
#include "people/capability.hpp"
#include "rng.hpp"
#include "shops/open_shop.hpp"
#include "situations.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::open {

namespace {

sim::orders::Posture posture_of(const people::character::Character& c) {
  if (c.risk < 0) return sim::orders::Posture::Safe;
  if (c.risk == 0) return sim::orders::Posture::Steady;
  return c.gambler ? sim::orders::Posture::Steady : sim::orders::Posture::Grow;
}

// The routes that leave the market, in the world's link order.
template <class F>
void each_route_from(const world::World& world, ids::Mkt market, F&& f) {
  if (market.i() + 1 >= world.route_link_starts.size()) return;
  for (std::uint32_t i = world.route_link_starts[market.i()];
       i < world.route_link_starts[market.i() + 1] && i < world.route_links.size(); ++i) {
    const std::uint32_t edge = world.route_links[i].edge;
    if (edge < world.routes.size()) f(world.routes[edge]);
  }
}

// A refusal of an opening step ends the opening with its reason.
Status as_status(const Result<sim::orders::Outcome>& r) {
  if (!r) return err_text(r.error().message);
  if (const auto* refused = std::get_if<sim::orders::Refused>(&*r)) return err_text(refused->reason);
  return {};
}

}  // namespace

Status seat_refusal(const world::World& world, ids::Mkt seat, bool closed, bool local) {
  if (seat.i() >= world.province_count) return err("not a province: {}", seat);
  if (closed && !local) return err("the market {} is closed at the start", world.market_names[seat.i()]);
  return {};
}

sim::orders::Units start_units(const world::World& world, ids::Mkt market) {
  bool water = false;
  bool carts = false;
  each_route_from(world, market, [&](const world::Route& r) {
    water = water || r.mode == world::Mode::river || r.mode == world::Mode::canal;
    carts = carts || (r.voyage == 0 && (r.mask & world::kCart) != 0);
  });
  sim::orders::Units u;
  if (water) u.boat = 1;
  else if (carts) u.cart = 2;
  else u.pack = 2;
  return u;
}

Status open(const world::World& world, state::State& state, const Options& opening) {
  if (!state.houses.list.empty()) return err("the houses are made once, at the start");
  state.houses.list.clear();
  SIM_TRY(const kin::Names names, kin::Names::of(world));
  if (!opening.seat) return {};
  const ids::Mkt seat = *opening.seat;
  if (seat.i() >= world.province_count) return err("not a province: {}", seat);
  SIM_CHECK(seat_refusal(world, seat, situations::closed_with_holders(world, state, seat, nullptr),
                         firm::land::deed::local_jurisdiction(world, state, seat)));

  const ids::HouseIx ix{0};
  House h;
  h.id = "player";
  const std::uint32_t stream = state.streams.open(state.draw_seed(), fmt::format("house:{}", h.id));
  rng::Rng rng = state.streams.rngs[stream];
  const std::size_t pick = static_cast<std::size_t>(
      std::floor(rng.next() * static_cast<double>(names.surnames.size())));
  const std::string surname = pick < names.surnames.size() ? names.surnames[pick] : std::string();
  h.kin = kin::draw_family(world, rng, names, state.seed, surname, state.day, 3, ix);
  state.streams.rngs[stream] = rng;

  const kin::Kin& head = h.kin.front();
  h.head = head.id;
  h.priorities.posture = posture_of(head.character);
  const auto& houses = world.settings.settings.houses;
  const std::int64_t cash = js::round_wen(houses.player_cash);
  h.holder = state.holders.alloc(holders::HolderKind::House, world.area_of_market[seat.i()],
                                 std::nullopt, ix.v);
  state.holders.coin[h.holder.v] = cash;
  h.name = kin::with_surname(names.house, surname);
  h.is_player = true;
  h.seat = seat;
  h.standing = houses.start_standing;
  h.systems.fill(opening.automation != 0);
  const double month = std::trunc(world.settings.settings.days_per_month);
  h.cadence = 3 % std::max<std::int32_t>(1, sat_i32(month));
  h.opening_cash = cash;
  state.houses.list.push_back(std::move(h));

  const std::uint32_t convoy = new_convoy(world, state, ix, seat, start_units(world, seat));
  House& made = state.houses[ix];
  for (Convoy& c : made.convoys)
    if (c.id == convoy) c.leader = made.head;
  for (kin::Kin& k : made.kin)
    if (k.id == made.head) k.assignment = sim::orders::assignment::Convoy{convoy};

  people::capability::opening(world, state, ix);
  household::upbringing::opening(world, state, household::Home{household::home::Great{ix}});
  return {};
}

sim::orders::Units shop_units(const world::World& world, ids::Mkt market) {
  const sim::orders::Units u = start_units(world, market);
  sim::orders::Units shop;
  if (u.boat > 0) shop.boat = 0.25;
  else if (u.cart > 0) shop.cart = 1;
  else shop.pack = 1;
  return shop;
}

Status open_shop(const world::World& world, state::State& state, derived::Derived& markets,
                 ids::HouseIx house, ids::Mkt market) {
  if (!state.houses.find(house)) return err("no house {}", house);
  SIM_CHECK(as_status(firm::leases::rent(world, state, markets, house, market, std::nullopt)));
  const double year = std::trunc(world.settings.settings.days_per_year);
  firm::leases::mark_last_lease(state, sat_i32(static_cast<double>(state.day) + year));
  SIM_CHECK(as_status(shops::open(world, state, markets, house, market)));
  House& h = state.houses[house];
  if (!h.convoys.empty()) h.convoys.front().units = shop_units(world, market);
  information::postings::publish_shop(world, state);
  return {};
}

}  // namespace sim::house::open
