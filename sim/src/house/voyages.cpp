#include "house/voyages.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "derived.hpp"
#include "ending.hpp"
#include "house/moves.hpp"
#include "house/orders.hpp"
#include "house_rec.hpp"
#include "movement.hpp"
#include "movement/travel.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "sea/storm_port.hpp"
#include "sea/storm_waits_rec.hpp"
#include "sea/voyage_rules.hpp"
#include "sea/weight.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders {

namespace voyages_local {

namespace k = sim::orders::kind;
using sim::orders::Done;
using sim::orders::Outcome;

// Weights may differ from the room by rounding alone.
constexpr double kShipSlack = 0.000001;
constexpr std::uint8_t kShips = 4;

Outcome held(std::string detail) { return Done{{}, std::move(detail), 1}; }

bool within(std::int64_t day, const std::array<double, 2>& window) {
  const double d = static_cast<double>(day);
  return d >= window[0] && d <= window[1];
}

// " (gloss)" of the Chinese term "gongping", or nothing when the era has none.
std::string gongping_gloss(const world::World& world) {
  const auto it = world.locale.zh.find("term.gongping");
  return it == world.locale.zh.end() ? std::string{} : fmt::format(" ({})", it->second);
}

}  // namespace voyages_local

std::optional<sim::orders::Outcome> storm_order(const world::World& world, state::State& state,
                                                ids::HouseIx house, std::size_t convoy,
                                                ids::Mkt port, ids::Edge first,
                                                const sim::orders::Order& order, bool from_waiting,
                                                bool check_only) {
  using namespace voyages_local;
  if (first.i() >= world.routes.size() || world.routes[first.i()].mode.kind != world::Mode::sea)
    return std::nullopt;
  const std::optional<sea::storms::AtPort> storm = sea::storms::at_port(world, state, port);
  if (!storm) return std::nullopt;
  const auto* prepared = std::get_if<k::MovePrepared>(&order.kind->v);
  if (order.by != sim::orders::By::Auto && prepared && prepared->sail_in_storm) return std::nullopt;
  const std::string detail = fmt::format("storm at this port through day {}; waits until day {}",
                                         storm->until - 1, storm->until);
  if (check_only) return held(detail);
  Convoy& c = state.houses[house].convoys.at(convoy);
  if (!from_waiting && std::ranges::find(c.pending, order) == c.pending.end())
    c.pending.push_back(order);
  sea::storms::wait(world, state, port, first, sea::storms::WaitParty{0, house.v, c.id});
  return held(detail);
}

Result<sim::orders::Outcome> voyage(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    const sim::orders::Order& order, std::size_t convoy,
                                    ids::Mkt to, bool hidden, bool from_waiting, bool check_only) {
  using namespace voyages_local;
  if (!world.sea) return fail("no path for its transport");
  Convoy& c = state.houses[house].convoys.at(convoy);
  const auto& u = c.units;
  if (u.boat > 0 || u.cart > 0 || u.pack > 0 || !(u.ship > 0))
    return fail("only ships cross the open sea: boats, carts and pack animals stay ashore");
  const ids::Mkt from = c.at;
  const bool from_home = at_home(world, from);
  if (!from_home && !at_home(world, to)) return fail("already abroad");
  const bool way_out = from_home;
  const bool automated = order.by == sim::orders::By::Auto;

  bool licensed = true;
  if (way_out) {
    licensed = c.licence && c.licence->port == from && c.licence->node == to &&
               c.licence->expires >= state.day &&
               !sea::law::sailing_limit(world, from, to, ending::dated_day(state), u.ship);
    if (!licensed && automated) return fail("the house's automation needs a valid voyage licence");
  }

  const std::optional<ids::Edge> edge = sea::voyage_edge(world, from, to);
  if (!edge) return fail("no voyage between these two");
  const std::optional<sea::VoyageWindows> windows = sea::windows_of(world, from, to);
  if (!windows) return err("a voyage's edge without its windows");

  const std::int64_t year =
      std::max<std::int64_t>(1, static_cast<std::int64_t>(world.settings.settings.days_per_year));
  const std::int64_t day_of_year = ((state.day % year) + year) % year;
  std::optional<std::string> wait;
  if (way_out) {
    if (!within(day_of_year, windows->out))
      wait = "waits for the monsoon";
    else if (sea::loans::application_pending(state, house, c.id))
      wait = "waits for the sea loan decision";
  } else if (!within(day_of_year, windows->home) &&
             !(windows->home_second && within(day_of_year, *windows->home_second))) {
    wait = "waits for the monsoon";
  }
  if (wait) {
    if (!from_waiting && !check_only) c.pending.push_back(order);
    return held(*wait);
  }

  const std::int64_t coin = sea::coin_aboard(state, house, c.id);
  const double weight = movement::cargo_jin(world, movement::loads(c.lines())) +
                        static_cast<double>(coin) * sea::jin_per_wen(world);
  const double room = movement::capacity_on_path(world, {u.boat, u.cart, u.ship, u.pack},
                                                 std::span<const ids::Edge>(&*edge, 1));
  if (weight > room + kShipSlack) return fail("too heavy for the ships");

  if (auto storm =
          storm_order(world, state, house, convoy, from, *edge, order, from_waiting, check_only))
    return std::move(*storm);
  if (check_only) return Outcome{Done{}};

  const std::uint32_t id = c.id;
  SIM_TRY(Outcome out,
          depart_prepared(world, state, derived, house, convoy, to, kShips, transport_units(c),
                          WayAsk{WayAsk::one_edge_checked, *edge}, 0, false, 0, false));
  if (!out.ok()) return out;

  const auto* prepared = std::get_if<k::MovePrepared>(&order.kind->v);
  clear_overridden_wait(state, house, convoy, *order.kind, prepared && prepared->sail_in_storm, to);
  sea::count_voyage(world, state, house, way_out ? to : from, way_out);
  if (way_out)
    sea::coin::carried_abroad(state, coin);
  else
    sea::news::set_out(state, derived, from);

  if (licensed && hidden) {
    sea::law::sail_hidden(state, house, id);
    return Outcome::done(
        fmt::format("sails home with its cargo hidden from the {}", shibo_term(world)));
  }
  if (licensed) return out;
  state.houses[house].convoys[convoy].licence.reset();
  return Outcome::done(fmt::format("sails without a licence{} from the {}", gongping_gloss(world),
                                   shibo_term(world)));
}

}  // namespace sim::house::orders
