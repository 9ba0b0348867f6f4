#include "house/moves.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "bands/guards.hpp"
#include "border/access_rec.hpp"
#include "border/crossing_use.hpp"
#include "border/fair_road.hpp"
#include "border/visit.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "firm/hand_arrival.hpp"
#include "grain_orders.hpp"
#include "history/edge_terms.hpp"
#include "house.hpp"
#include "house/books.hpp"
#include "house/hidden_office.hpp"
#include "house/orders.hpp"
#include "house/voyages.hpp"
#include "house_rec.hpp"
#include "information/reckon_departure.hpp"
#include "js.hpp"
#include "letters/aboard.hpp"
#include "letters/carried.hpp"
#include "money_areas/exchange.hpp"
#include "movement.hpp"
#include "movement/depart.hpp"
#include "movement/travel.hpp"
#include "occasions/convoy_set_out.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "people/favour/held.hpp"
#include "people/regard/carried.hpp"
#include "polities/resident.hpp"
#include "polities/resident_roads.hpp"
#include "run/house_trace.hpp"
#include "sea/storm_port.hpp"
#include "sea/storm_waits_rec.hpp"
#include "sea/voyage_rules.hpp"
#include "shangshui/hidden_transit.hpp"
#include "shangshui/official_name.hpp"
#include "state.hpp"
#include "unlawful.hpp"
#include "unlawful/plan_rec.hpp"
#include "world.hpp"

namespace sim::house::orders {

namespace moves_local {

namespace k = sim::orders::kind;
using money_areas::exchange::Payment;
using sim::orders::Done;
using sim::orders::Outcome;

// Weights may differ from the room by rounding alone.
constexpr double kRoomSlack = 0.000001;

Outcome left() { return Done{}; }

bool standing(const Convoy& c) { return !c.travel.has_value(); }

bool laden(const Convoy& c) {
  return std::ranges::any_of(c.cargo, [](ids::Qty q) { return q > 0; });
}

bool has_transport(const Convoy& c) {
  const auto& u = c.units;
  return u.boat > 0 || u.cart > 0 || u.ship > 0 || u.pack > 0;
}

std::vector<movement::Load> cargo_of(const Convoy& c) { return movement::loads(c.lines()); }

double weight_of(const world::World& world, const Convoy& c) {
  return movement::cargo_jin(world, c.lines());
}

ids::Area area_of(const world::World& world, ids::Mkt market) {
  return world.area_of_market.at(market.i());
}

// The day count's year for the convoy's yearly cash: a fixed 360 days, whatever the era's
// year, so that the record does not move when an era changes its calendar.
std::int32_t cash_year(std::int32_t day) {
  return static_cast<std::int32_t>(std::floor(static_cast<double>(day) / 360.0));
}

// When the convoy's leader is on his way to it: the clock of his arrival.
std::optional<std::int32_t> leader_arrival(const state::State& state, ids::HouseIx house,
                                           std::uint32_t man) {
  const House& h = state.houses[house];
  const auto member =
      std::ranges::find_if(h.kin, [&](const kin::Kin& one) { return one.id == man; });
  if (member != h.kin.end()) {
    if (member->travelling) return member->travelling->arrives;
    return std::nullopt;
  }
  return firm::hands::arrival(state, house, man);
}

bool road_hour(std::uint8_t hour) { return hour >= 3 && hour <= 8; }

// Days along the path from the start, leg by leg.
double days_along(const world::World& world, const state::State& state,
                  std::span<const ids::Edge> path, ids::Mkt start, bool is_laden) {
  double days = 0;
  ids::Mkt at = start;
  for (const ids::Edge e : path) {
    days += movement::leg_days(world, state, e, at, is_laden);
    at = world.routes.at(e.i()).other_end(at);
  }
  return days;
}

// Flows of goods on an edge change by `sign` × the lines, in units.
void shift_flows(const world::World& world, state::State& state, ids::Edge edge,
                 std::span<const CargoLine> lines, double sign) {
  auto& flows = state.movement.flows;
  const std::size_t goods = world.goods.size();
  for (const CargoLine& l : lines) {
    const std::size_t at = edge.i() * goods + l.good.i();
    if (at < flows.size())
      flows[at] += sign * static_cast<double>(l.qty) / static_cast<double>(ids::kUnit);
  }
}

// The payments a departure along the ordinary way would make; none without a way.
std::vector<Payment> quoted_payments(const world::World& world, const state::State& state,
                                     derived::Derived& derived, ids::HouseIx house, const Convoy& c,
                                     ids::Mkt to, std::uint8_t mask, const TransportUnits& units) {
  const movement::QuoteRequest request{c.at, to, cargo_of(c), {}, mask, units, false, false};
  auto quote = movement::quote_departure(world, state, derived, state.houses[house].holder,
                                         freight_factor(world, c), request);
  return quote ? std::move(quote->payments) : std::vector<Payment>{};
}

movement::RouteRequest request_of(const WayAsk& way) {
  switch (way.kind) {
    case WayAsk::one_edge_checked:
      return movement::RouteRequest::one_edge_checked(way.edge);
    case WayAsk::one_edge:
      return movement::RouteRequest::one_edge(way.edge);
    case WayAsk::ordinary:
      break;
  }
  return movement::RouteRequest::ordinary();
}

struct MoveRun {
  const world::World& world;
  state::State& state;
  derived::Derived& derived;
  ids::HouseIx house;
  const sim::orders::Order& order;
  std::size_t ix;
  ids::Mkt to;
  const MoveAsk& ask;
  bool from_waiting;
  bool check_only;
  std::uint8_t mask;

  Convoy& convoy() const { return state.houses[house].convoys[ix]; }
  bool official() const { return order.official_goods; }

  Result<Outcome> fair_trip(const border::visit::Route& route, const border::visit::FairRoad& road,
                            bool admit, bool fair_was_open) {
    const Convoy& c = convoy();
    if (!fair_was_open && (c.at != route.fair || ask.hidden || to != route.departure))
      return fail("the licence permits travel only between the fair and its departure market");
    if (!border::visit::can_carry(world, road.edge, c))
      return fail("the licensed fair road takes only land transport with room for its cargo");
    if (auto refusal = border::visit::cargo_refusal(world, state, c)) return fail(*refusal);
    if (check_only) {
      const std::vector<Payment> freight{
          Payment{area_of(world, c.at), border::visit::freight(world, road.edge, c)}};
      if (!money_areas::exchange::can_pay_sequence(state, state.houses[house].holder, freight))
        return fail("cannot pay freight and transit tax");
      return left();
    }
    SIM_TRY(Outcome out,
            depart_prepared(world, state, derived, house, ix, to, mask, transport_units(c),
                            WayAsk{WayAsk::one_edge, road.edge}, -1, false, 0, false));
    if (admit && out.ok()) border::visit::admit(state, house, convoy().id);
    return out;
  }

  Result<Outcome> resident_road(const std::string& polity) {
    const Convoy& c = convoy();
    const std::optional<ids::Edge> edge =
        polities::resident::available(world, state, house, c.at, to);
    if (!edge || ask.hidden)
      return fail(fmt::format(
          "the {} road is open only to the resident house, between towns under {} rule, on a "
          "road open that day",
          polity, polity));
    const world::Route& route = world.routes.at(edge->i());
    const double weight = weight_of(world, c);
    const TransportUnits units = transport_units(c);
    if ((route.mask & mask) == 0 ||
        (units &&
         weight > movement::capacity_on_path(world, *units, std::span(&*edge, 1)) + kRoomSlack))
      return fail(fmt::format("the {} road needs land transport with room for its cargo", polity));
    if (check_only) {
      const double freight =
          route.freight[route.lane_from(c.at)] * weight * freight_factor(world, c);
      const std::vector<Payment> bill{Payment{area_of(world, c.at), js::round_wen(freight)}};
      if (!money_areas::exchange::can_pay_sequence(state, state.houses[house].holder, bill))
        return fail("cannot pay freight and transit tax");
      return left();
    }
    return depart_prepared(world, state, derived, house, ix, to, mask, units,
                           WayAsk{WayAsk::one_edge, *edge}, -1, false, 0, false);
  }

  Result<Outcome> crossing(const border::access::Crossing& x) {
    const Convoy& c = convoy();
    if (!ask.hidden)
      return fail(
          "licensed market access ends at the border. Only a private crossing can take this "
          "road");
    if (!border::access::available(world, state, x, house))
      return fail("this private crossing is unavailable under the current authorities");
    if (!border::access::can_carry(world, x, c))
      return fail("this private crossing takes only land transport");
    const std::optional<ids::Edge> edge = border::access::edge_of(world, x);
    if (!edge) return err("a private crossing without its road");
    const TransportUnits units = transport_units(c);
    if (units && weight_of(world, c) >
                     movement::capacity_on_path(world, *units, std::span(&*edge, 1)) + kRoomSlack)
      return fail("too heavy for the transport on the private crossing");
    for (const CargoLine& l : c.lines())
      if (letters::others_aboard(state, house, c.id, l.good) > 0)
        return fail("unload goods entrusted by another house before the private crossing");
    if (check_only) return left();
    return depart_prepared(world, state, derived, house, ix, to, mask, units,
                           WayAsk{WayAsk::one_edge_checked, *edge}, -1, false, 0, false);
  }

  Result<Outcome> land_way() {
    const Convoy& c = convoy();
    const bool is_laden = laden(c);
    const std::vector<ids::Edge> path =
        world.paths.path_edges(mask, c.at.i(), to.i(), is_laden, world.routes);
    if (path.empty()) return fail("no path for its transport");
    const TransportUnits units = transport_units(c);
    const double weight = weight_of(world, c);
    if (units && weight > movement::capacity_on_path(world, *units, path) + kRoomSlack)
      return fail("too heavy for the transport on part of the way");
    if (ask.guards > 0) {
      const double days = days_along(world, state, path, c.at, is_laden);
      const std::int64_t guards = bands::guard_cost(world, state, c.at, ask.guards, days);
      std::vector<Payment> bill = quoted_payments(world, state, derived, house, c, to, mask, units);
      bill.push_back(Payment{area_of(world, c.at), guards});
      if (!money_areas::exchange::can_pay_sequence(state, state.houses[house].holder, bill))
        return fail("cannot pay freight, transit tax and guards");
    }
    if (!ask.own_boats && sea::storms::at_port(world, state, c.at)) {
      const std::vector<movement::Load> cargo = cargo_of(c);
      const movement::PathChoice way =
          movement::path_for(world, state, derived, c.at, to, mask, !cargo.empty(), false,
                             ids::Edge{}, movement::CargoArg{cargo, freight_factor(world, c)});
      if (!way.edges.empty()) {
        if (auto held = storm_order(world, state, house, ix, c.at, way.edges.front(), order,
                                    from_waiting, check_only))
          return std::move(*held);
      }
    }
    if (check_only) return left();
    if (auto kept = sea::law::kept_departs(world, state, derived, house, ix, to, mask))
      return err("{}", *kept);
    Result<Outcome> out =
        (ask.hidden || official()) ? depart_hidden(world, state, derived, house, ix, to, mask,
                                                   units, official(), ask.guards, ask.company)
        : ask.own_boats ? depart_own_boats(world, state, derived, house, ix, to, mask, units,
                                           ask.guards, ask.company)
                        : depart_prepared(world, state, derived, house, ix, to, mask, units,
                                          WayAsk{WayAsk::ordinary, ids::Edge{}}, 0, false,
                                          ask.guards, ask.company);
    if (!out) return out;
    clear_overridden_wait(state, house, ix, *order.kind, sail_in_storm(order), to);
    return out;
  }

  Result<Outcome> general() {
    const Convoy& c = convoy();
    for (const border::access::Crossing& x : world.crossings) {
      const bool joins = (x.market == c.at && x.gate == to) || (x.market == to && x.gate == c.at);
      if (joins) return crossing(x);
    }
    for (const border::access::Crossing& x : world.crossings)
      if (x.market == c.at || x.market == to)
        return fail("use the named private crossing to reach or return from this interior market");
    if (const auto qingtang = polities::qingtang::road(world);
        qingtang && (c.at == qingtang->market || to == qingtang->market)) {
      const std::int32_t day = ending::dated_day(state);
      if (polities::qingtang::history_mode(state) != 0 ||
          (day < qingtang->opens[0] && day < qingtang->opens[1]))
        return fail("the Corvan road to Qingtang is closed");
      const ids::Mkt other = c.at == qingtang->market ? to : c.at;
      if (!at_home(world, other)) return fail("Qingtang's road connects to Corvan markets");
      return land_way();
    }
    const bool from_home = at_home(world, c.at);
    if (from_home && at_home(world, to)) return land_way();
    if (from_home && ask.hidden)
      return fail(fmt::format("goods are hidden from the {} on the voyage home, not out",
                              shibo_term(world)));
    return voyage(world, state, derived, house, order, ix, to, ask.hidden, from_waiting,
                  check_only);
  }

  Result<Outcome> run() {
    const Convoy& c = convoy();
    if (official() &&
        (ask.hidden || ask.own_boats || !laden(c) || !at_home(world, c.at) || !at_home(world, to)))
      return fail("an official household's name can be used on a regular laden trip within Corvan");
    if (official() && !shangshui::penalty::can_use_official_name(world, state, house))
      return fail("the law must be in force and the house must have a serving official");
    if (!check_only && !road_hour(state.hour)) {
      if (from_waiting) return Outcome{Done{{}, "waits for the opening", 1}};
      SIM_TRY(Outcome trial,
              move_order(world, state, derived, house, order, c.id, to, ask, false, true));
      if (!trial.ok()) return trial;
      return wait_on(state, house, ix, order, false);
    }
    if (ask.own_boats &&
        !movement::own_boats_way(world, state, derived, c.at, to, mask, laden(c)).by_daoluo)
      return fail(
          "the convoy's own boats go only on a way that sets out where the state's boats carry "
          "merchants' goods");

    namespace visit = border::visit;
    const std::optional<visit::Route> route = visit::Route::for_house(world, state, house);
    const std::optional<visit::FairRoad> road =
        route ? visit::fair_road(world, state, house, *route) : std::nullopt;
    const bool licensed = visit::admitted(state, house, c.id);
    const bool xia_trip = route && road && road->kind == visit::RouteKind::xia &&
                          c.at == route->departure && to == route->fair &&
                          polities::xingqing::resident_market(world, state, house) &&
                          polities::resident::ruler(world, state, route->departure) == "xia";

    for (const ids::Mkt end : {c.at, to}) {
      if (at_home(world, end)) continue;
      const auto district = polities::resident::district(world, end);
      if (!district) continue;
      if (!xia_trip && !licensed)
        return resident_road(polities::resident::polity_name(world, district->polity));
      break;
    }

    if (route && road) {
      if (c.at == route->departure) {
        const bool resident = visit::resident(world, state, house, route->departure, road->kind);
        if (licensed) return fair_trip(*route, *road, resident, false);
        if (resident) {
          if (ask.hidden || to != route->fair)
            return fail(
                "the licence permits travel only between the fair and its departure market");
          if (!visit::open(world, state, road->fair, route->fair) ||
              history::closed_until(state, road->edge).has_value())
            return fail("the licensed fair is closed");
          return fair_trip(*route, *road, true, true);
        }
      } else if (licensed) {
        return fair_trip(*route, *road, false, false);
      }
    }
    return general();
  }

  static bool sail_in_storm(const sim::orders::Order& o) {
    const auto* p = std::get_if<k::MovePrepared>(&o.kind->v);
    return p && p->sail_in_storm;
  }
};

}  // namespace moves_local

TransportUnits transport_units(const Convoy& convoy) {
  using namespace moves_local;
  if (!has_transport(convoy)) return std::nullopt;
  const auto& u = convoy.units;
  return std::array<double, 4>{u.boat, u.cart, u.ship, u.pack};
}

double freight_factor(const world::World& world, const Convoy& convoy) {
  using namespace moves_local;
  const auto& f = world.settings.settings.freight;
  return has_transport(convoy) ? f.own_transport_factor : f.hired_factor;
}

Result<sim::orders::Outcome> move_order(const world::World& world, state::State& state,
                                        derived::Derived& derived, ids::HouseIx house,
                                        const sim::orders::Order& order, std::uint32_t convoy,
                                        ids::Mkt to, const MoveAsk& ask, bool from_waiting,
                                        bool check_only) {
  using namespace moves_local;
  const std::optional<std::size_t> ix = find_convoy(state, house, convoy);
  if (!ix) return fail("no such convoy");
  Convoy& c = state.houses[house].convoys[*ix];
  if (!c.leader) return fail("a convoy must be led by a kin member");
  if (const auto arrives = leader_arrival(state, house, *c.leader))
    return fail(fmt::format("its leader is on the road to it, arriving on day {}",
                            static_cast<std::int32_t>(std::floor(*arrives / 12.0))));
  const std::uint8_t mask = convoy_mask(c);
  if (!standing(c)) {
    if (from_waiting) return fail("convoy still travelling");
    if (!check_only) c.pending.push_back(order);
    return Outcome::waits();
  }
  if (to.i() >= world.all_markets) return fail("no such market");
  if (to == c.at) return fail("already there");
  MoveRun run{world, state, derived, house, order, *ix, to, ask, from_waiting, check_only, mask};
  return run.run();
}

Result<sim::orders::Outcome> depart_prepared(const world::World& world, state::State& state,
                                             derived::Derived& derived, ids::HouseIx house,
                                             std::size_t convoy, ids::Mkt to, std::uint8_t mask,
                                             const TransportUnits& units, WayAsk way,
                                             std::int32_t paid_crossings, bool plain,
                                             std::uint16_t guards, bool company) {
  using namespace moves_local;
  const Convoy& before = state.houses[house].convoys.at(convoy);
  const std::uint32_t id = before.id;
  const ids::Mkt from = before.at;
  const double factor = freight_factor(world, before);
  if (auto held = people::favour::held(state, house, id)) return fail(*held);
  SIM_TRY(std::optional<bool> caught,
          grain_orders::convoy_leaving(world, state, derived, house, convoy, to));
  (void)caught;
  const ids::Holder payer = state.houses[house].holder;
  const std::int64_t funds_before = money_areas::exchange::funds(state, payer);
  const std::vector<CargoLine> lines = state.houses[house].convoys[convoy].lines();
  const std::vector<movement::Load> cargo = movement::loads(lines);
  const std::uint32_t crossings_paid =
      paid_crossings < 0 ? UINT32_MAX : static_cast<std::uint32_t>(paid_crossings);
  SIM_TRY(movement::Departure departure,
          movement::depart_with_route(world, state, derived, from, cargo, factor, payer, to, mask,
                                      units, request_of(way), crossings_paid, plain));
  if (const auto* no = std::get_if<movement::NotDeparted>(&departure)) {
    switch (*no) {
      case movement::NotDeparted::NoPath:
        return fail("every way there is closed");
      case movement::NotDeparted::OverRoom:
        return fail("too heavy for the transport on part of the way");
      case movement::NotDeparted::CannotPay:
        break;
    }
    return fail("cannot pay freight and transit tax");
  }
  movement::Departed& gone = std::get<movement::Departed>(departure);
  std::int64_t expense = gone.paid;
  if (guards > 0) {
    const bool is_laden = !lines.empty();
    const std::vector<ids::Edge> path = gone.trip.edges(world, state.movement);
    const double days = days_along(world, state, path, from, is_laden);
    const std::int64_t fee = bands::guard_cost(world, state, from, guards, days);
    auto pools = money_areas::exchange::PaymentPools::of(state);
    const std::vector<Payment> bill{Payment{area_of(world, from), fee}};
    if (money_areas::exchange::quote_payments(state, payer, bill, pools)) {
      SIM_TRY(std::int64_t paid,
              bands::pay_guards(world, state, derived, payer, from, days, guards));
      expense += paid;
    } else {
      guards = 0;
    }
  }
  letters::convoy_carried(state, house, id, expense);
  const std::int64_t funds_after = money_areas::exchange::funds(state, payer);
  state.houses[house].convoys[convoy].travel = std::move(gone.trip);
  bands::on_convoy_depart(world, state, house, convoy, guards, company);
  SIM_CHECK(occasions::convoy::set_out(world, state, derived, house, convoy));
  books::expense(state.houses[house], convoy, expense);
  Convoy& c = state.houses[house].convoys[convoy];
  const std::int32_t year = cash_year(state.day);
  if (!c.earned || c.earned->year != year) c.earned = Earned{year, 0};
  c.earned->net += funds_after - funds_before;
  const std::int32_t day =
      information::reckon::convoy_day(state, house, id, to)
          .or_else([&] { return information::reckon::house_day(state, house, to); })
          .value_or(state.day);
  information::reckon::set_out(world, state, house, id, day, from, to, lines);
  if (derived.house_trace) derived.house_trace->departure(state, world, house, c);
  return left();
}

Result<sim::orders::Outcome> depart_hidden(const world::World& world, state::State& state,
                                           derived::Derived& derived, ids::HouseIx house,
                                           std::size_t convoy, ids::Mkt to, std::uint8_t mask,
                                           const TransportUnits& units, bool official,
                                           std::uint16_t guards, bool company) {
  using namespace moves_local;
  SIM_TRY(Outcome out, depart_prepared(world, state, derived, house, convoy, to, mask, units,
                                       WayAsk{}, -1, false, guards, company));
  if (!out.ok()) return out;
  Convoy& c = state.houses[house].convoys[convoy];
  if (!c.travel) return out;
  const std::vector<CargoLine> at_departure = c.lines();
  const double value =
      movement::cargo_value(world, state, derived.curves, c.at, movement::loads(at_departure));
  std::uint8_t stage = 0;
  if (official) {
    stage = 2;
    if (c.leader && world.unlawful)
      if (const unlawful::Act* act = world.unlawful->act("officialGoods"))
        people::regard::carried(world, state, *c.leader, *act, value);
  } else {
    const std::optional<double> least = shangshui::least_hidden_value(world);
    if (!least || value < *least) return out;
  }
  c.hidden = Hidden{stage, 0, value};
  SIM_TRY(convoys::OfficeDecision decision,
          convoys::hidden_office(world, state, derived, house, convoy));
  Convoy& after = state.houses[house].convoys[convoy];
  if (!after.travel) return out;
  const ids::Edge edge = after.travel->edge;
  if (decision.decision == 0) {
    if (decision.cargo_changed) {
      shift_flows(world, state, edge, at_departure, -1);
      shift_flows(world, state, edge, after.lines(), 1);
    }
    return out;
  }
  if (decision.decision == 1) {
    SIM_CHECK(movement::abandon(state, *after.travel, cargo_of(after)));
    after.travel.reset();
  }
  shift_flows(world, state, edge, at_departure, -1);
  return out;
}

Result<sim::orders::Outcome> depart_own_boats(const world::World& world, state::State& state,
                                              derived::Derived& derived, ids::HouseIx house,
                                              std::size_t convoy, ids::Mkt to, std::uint8_t mask,
                                              const TransportUnits& units, std::uint16_t guards,
                                              bool company) {
  using namespace moves_local;
  const Convoy& c = state.houses[house].convoys.at(convoy);
  const ids::Mkt from = c.at;
  const bool is_laden = weight_of(world, c) > 0;
  const movement::OwnBoatsWay way =
      movement::own_boats_way(world, state, derived, from, to, mask, is_laden);
  if (!way.by_daoluo || !way.first)
    return fail(
        "the convoy's own boats go only on a way that sets out where the state's boats carry "
        "merchants' goods");
  bool seized = false;
  if (const auto act = movement::own_boats_act(world, state, *way.first, from, cargo_of(c))) {
    if (const unlawful::Act* law = unlawful::act(world, act->boat_kind)) {
      const double share = unlawful::market_share(world, state, *law, from);
      SIM_TRY(seized, unlawful::convoy_act_on(world, state, derived, house, convoy, share, from,
                                              *law, act->goods));
    }
  }
  SIM_TRY(Outcome out, depart_prepared(world, state, derived, house, convoy, to, mask, units,
                                       WayAsk{}, 0, true, guards, company));
  if (out.ok() && seized)
    return Outcome::done(fmt::format("goods seized at {}", world.market_names.at(from.i())));
  return out;
}

void clear_overridden_wait(state::State& state, ids::HouseIx house, std::size_t convoy,
                           const sim::orders::Kind& kind, bool sail_in_storm, ids::Mkt to) {
  using namespace moves_local;
  Convoy& c = state.houses[house].convoys.at(convoy);
  if (standing(c) || !std::holds_alternative<k::MovePrepared>(kind.v) || !sail_in_storm) return;
  std::erase_if(c.pending, [&](const sim::orders::Order& o) {
    const auto& v = o.kind->v;
    if (const auto* m = std::get_if<k::Move>(&v)) return m->to == to;
    if (const auto* m = std::get_if<k::MoveHidden>(&v)) return m->to == to;
    if (const auto* m = std::get_if<k::MoveOwnBoats>(&v)) return m->to == to;
    if (const auto* m = std::get_if<k::MovePrepared>(&v)) return m->to == to;
    return false;
  });
  const sea::storms::WaitParty party{0, house.v, c.id};
  std::erase_if(state.sea.storm_waits, [&](const sea::storms::StormWait& w) {
    return w.party == party && w.day == state.day;
  });
}

std::string shibo_term(const world::World& world) {
  const std::string key = fmt::format("term.{}", "shibosi");
  if (auto it = world.locale.zh.find(key); it != world.locale.zh.end()) return it->second;
  if (auto it = world.locale.en.find(key); it != world.locale.en.end()) return it->second;
  return "maritime trade office";
}

}  // namespace sim::house::orders
