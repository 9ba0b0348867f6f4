// A sea licence for one voyage from the port where a house's convoy of ships stands.
#include "house/orders/licence_kind.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/num.hpp"
#include "core/numtext.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "house.hpp"
#include "house/moves.hpp"
#include "house/orders.hpp"
#include "house/payments.hpp"
#include "house_rec.hpp"
#include "household/gentry/licence_check.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "offices.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "sea/licence_law.hpp"
#include "sea/voyage_rules.hpp"
#include "sea/voyage_timing.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders::convoy_kinds {

namespace {

using sim::orders::Outcome;

const world::Port* port_at(const world::World& world, ids::Mkt m) {
  if (!world.sea) return nullptr;
  for (const world::Port& p : world.sea->ports)
    if (p.market == m) return &p;
  return nullptr;
}

// The places the port sends voyages to on that day: its later list once that applies.
const std::vector<ids::Mkt>& destinations(const world::Port& port, std::int32_t day) {
  if (port.all_outbound_from && day >= port.all_outbound_from->day)
    return port.all_outbound_from->places;
  return port.outbound;
}

// `x` modulo `y`, never negative.
double day_of_year(double x, double y) {
  const double r = std::fmod(x, y);
  return r < 0 ? r + y : r;
}

struct Timing {
  std::int32_t outbound = 0;
  std::int32_t back = 0;
};

// The first day the ship may sail out on, and when it should be home again: it waits
// abroad for the wind home and sails back as long as it sailed out.
Timing timing(const world::World& world, std::int32_t day, const sea::VoyageWindows& windows,
              const world::Route& edge) {
  const double y = world.settings.settings.days_per_year;
  const std::int64_t whole_year = std::max<std::int32_t>(1, sat_i32(y));
  const auto p = static_cast<double>(((day % whole_year) + whole_year) % whole_year);
  const auto [a, b] = windows.out;
  const double wait = a <= p && p <= b ? 0.0 : std::fmod(a - p + y, y);
  const std::int32_t outbound = sat_i32(static_cast<double>(day) + std::ceil(wait));
  const double arrival = static_cast<double>(outbound) + edge.days;
  const double wait_home = sea::days_until(world::Window{windows.home, windows.home_second},
                                           day_of_year(arrival, y), y);
  return {outbound, sat_i32(std::ceil(wait_home + arrival + edge.days))};
}

}  // namespace

Result<Outcome> licence(const world::World& world, state::State& state,
                        derived::Derived& derived, ids::HouseIx house,
                        const sim::orders::kind::Licence& x) {
  const auto at = find_convoy(state, house, x.convoy);
  if (!at) return fail("no such convoy");
  const Convoy& c = state.houses[house].convoys[*at];
  const world::Port* port = c.travel ? nullptr : port_at(world, c.at);
  const std::string office = shibo_term(world);
  if (!port)
    return fail(fmt::format("a licence is issued by the {} where the convoy stands", office));
  const ids::Mkt from = port->market;
  const std::int32_t day = ending::dated_day(state);
  if (port->opened > static_cast<double>(day))
    return fail(fmt::format("the {} here is not yet open", office));
  const std::vector<ids::Mkt>& list = destinations(*port, day);
  if (list.empty() || (x.node && std::ranges::find(list, *x.node) == list.end()))
    return fail(fmt::format("this {} sends no voyages there", office));
  const ids::Mkt to = x.node.value_or(list.front());
  const sim::orders::Units& u = c.units;
  if (u.boat != 0 || u.cart != 0 || u.pack != 0 || !(u.ship > 0))
    return fail("a voyage is made by ships alone");
  if (auto refusal = sea::law::application_refusal(world, state, house, from, to, u.ship))
    return fail(std::move(*refusal));
  if (c.licence && c.licence->expires >= day) return fail("the convoy holds a licence already");
  // A gap in the era's sea data must show before the fee is taken, not after.
  const std::optional<sea::VoyageWindows> windows = sea::windows_of(world, from, to);
  if (!windows) return err("a licensed voyage without its windows");
  const std::optional<ids::Edge> edge = sea::voyage_edge(world, from, to);
  if (!edge || edge->i() >= world.routes.size()) return err("a licensed voyage without its route");

  const double fee = world.sea->licence.fee;
  if (!payments::can_market(world, state, house, from, ledger::Kind::Licence, fee))
    return needs(derived, js::round_wen(fee));
  SIM_TRY(std::int64_t paid, offices::pay_receipt(world, state, derived, state.houses[house].holder,
                                                  from, fee, ledger::Kind::Licence));
  (void)paid;

  const std::int32_t expires =
      clamp_i32(std::int64_t{day} + std::int64_t{sea::licence_days(world, from, to)});
  state.houses[house].convoys[*at].licence = Licence{from, to, day, expires};
  const Timing t = timing(world, day, *windows, world.routes[edge->i()]);
  const std::string text = fmt::format(
      "licence to {}; expires day {}; next outbound day {}; estimated return day {}; waiting "
      "counts toward the term; late return costs {} standing",
      to.i() < world.market_names.size() ? world.market_names[to.i()] : std::string{}, expires,
      t.outbound, t.back, msg_float(world.sea->licence.lateStanding));
  message(state, house, text);
  SIM_TRY(bool ashore, household::gentry::licence_done(world, state, derived, house, *at, from));
  if (ashore) return Outcome::done(fmt::format("{}; its leader was put ashore at the departure check", text));
  return Outcome::done(text);
}

}  // namespace sim::house::orders::convoy_kinds
