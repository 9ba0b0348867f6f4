#include "movement/depart.hpp"

#include <algorithm>
#include <cmath>

#include "court/market.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "history/detour.hpp"
#include "information/set_out.hpp"
#include "js.hpp"
#include "labour/day_figures.hpp"
#include "ledger.hpp"
#include "market/trade.hpp"
#include "merchants/venture_home.hpp"
#include "movement.hpp"
#include "movement/remittance.hpp"
#include "movement/travel.hpp"
#include "offices.hpp"
#include "offices/receipt_quote.hpp"
#include "people/toll/departure.hpp"
#include "polities/house_trade.hpp"
#include "polities/qingtang_tolls.hpp"
#include "polities/resident_towns.hpp"
#include "pops/hire.hpp"
#include "pops/income.hpp"
#include "shangshui/crossings.hpp"
#include "shangshui/transit.hpp"
#include "situations.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::movement {

namespace {

// Below this a cargo crossing the open sea pays freight as if it weighed this much: a
// ship does not sail for less.
constexpr double kSeaMinimumJin = 925.0;
constexpr double kRoomSlack = 1e-6;

bool province(const world::World& world, ids::Mkt m) { return m.i() < world.province_count; }

bool county(const world::World& world, ids::Mkt m) {
  const std::size_t first = world.first_county();
  return m.i() >= first && m.i() < first + world.county_count;
}

// A province or county market: the realm's own places, as against places abroad.
bool home_market(const world::World& world, ids::Mkt m) {
  return province(world, m) || county(world, m);
}

ids::Area area_of(const world::World& world, ids::Mkt m) {
  return m.i() < world.area_of_market.size() ? world.area_of_market[m.i()] : ids::Area{0};
}

ids::Circuit circuit_of(const world::World& world, ids::Mkt m) {
  const ids::Mkt p = county(world, m) ? world.counties.prefecture(m) : m;
  return p.i() < world.circuit_of.size() ? world.circuit_of[p.i()] : ids::Circuit{0};
}

// The seat of a house payer; none for any other payer.
std::optional<ids::Mkt> house_seat(const state::State& state, ids::Holder payer) {
  const auto& h = state.holders;
  if (payer.v >= h.size() || h.kind[payer.v] != holders::HolderKind::House) return std::nullopt;
  const ids::HouseIx house{static_cast<std::uint16_t>(h.record[payer.v])};
  if (house.i() >= state.houses.size()) return std::nullopt;
  return state.houses[house].seat;
}

// The open-sea edges, along which nothing sails for less than a ship's minimum.
bool overseas(const world::Route& r) { return r.voyage != 0; }

bool has_overseas(const world::World& world, std::span<const ids::Edge> path) {
  return std::any_of(path.begin(), path.end(),
                     [&](ids::Edge e) { return overseas(world.routes[e.i()]); });
}

void sea_minimum(const world::World& world, std::span<const ids::Edge> path, ids::Mkt start,
                 double weight, double factor, std::vector<FreightLeg>& legs) {
  if (!has_overseas(world, path)) return;
  const double short_jin = std::max(kSeaMinimumJin - weight, 0.0);
  ids::Mkt at = start;
  for (std::size_t i = 0; i < legs.size() && i < path.size(); ++i) {
    const world::Route& r = world.routes[path[i].i()];
    legs[i].freight += r.freight[r.lane_from(at)] * short_jin * factor;
    at = r.other_end(at);
  }
}

std::int64_t total_of(std::span<const Payment> payments) {
  std::int64_t sum = 0;
  for (const Payment& p : payments) sum += p.amount;
  return sum;
}

bool valid_mask(std::uint8_t mask) { return mask >= 1 && mask <= 15; }

bool valid_place(const world::World& world, ids::Mkt m) { return m.i() < world.all_markets; }

// Whether `edges` lead from `start` to `end`, one edge after the other, on the world's routes.
bool chains(const world::World& world, std::span<const ids::Edge> edges, ids::Mkt start,
            ids::Mkt end) {
  if (edges.empty()) return false;
  ids::Mkt at = start;
  for (ids::Edge e : edges) {
    if (e.i() >= world.routes.size()) return false;
    const world::Route& r = world.routes[e.i()];
    if (r.a != at && r.b != at) return false;
    at = r.other_end(at);
  }
  return at == end;
}

std::vector<ids::Mkt> markets_of(std::span<const shangshui::Crossing> crossings) {
  std::vector<ids::Mkt> out;
  out.reserve(crossings.size());
  for (const shangshui::Crossing& c : crossings) out.push_back(c.market);
  return out;
}

// The value of a cargo at its start: the curve price there with the stock less what is
// already counted against it, times the good's base price.
double start_value(const world::World& world, const state::State& state,
                   const market::Curves& curves, ids::Mkt start, std::span<const Load> cargo,
                   std::span<const Counted> counted) {
  double value = 0;
  for (const Load& l : cargo) {
    if (l.qty <= 0 || l.good.i() >= world.goods.size()) continue;
    std::int64_t less = 0;
    for (const Counted& c : counted)
      if (c.good == l.good) less += c.qty;
    const double stock =
        static_cast<double>(state.markets.stock_of(start, l.good) - less) / static_cast<double>(ids::kUnit);
    const market::curve::Curve curve = curves.curve(state.markets, start, l.good);
    value += curve.factor(stock) * world.goods[l.good.i()].base_price *
             (static_cast<double>(l.qty) / static_cast<double>(ids::kUnit));
  }
  return value;
}

}  // namespace

void double_costliest(const world::World& world, const state::State& state, ids::Holder payer,
                      std::vector<shangshui::Crossing>& crossings, const Split& split,
                      const RealmTest& realm,
                      const std::optional<shangshui::TransitRules>& rules) {
  std::optional<std::size_t> best;
  std::int64_t best_key = 0;
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    shangshui::Crossing once = crossings[i];
    shangshui::Crossing twice = once;
    twice.levy *= 2;
    twice.value *= 2;
    const std::int64_t key =
        total_of(departure_payments_under(world, state, payer, {}, {&twice, 1}, split, realm, rules)) -
        total_of(departure_payments_under(world, state, payer, {}, {&once, 1}, split, realm, rules));
    if (!best || key >= best_key) {
      best = i;
      best_key = key;
    }
  }
  if (best) {
    crossings[*best].levy *= 2;
    crossings[*best].value *= 2;
  }
}

std::pair<double, double> labour_weights(const world::World& world, const state::State& state,
                                         ids::Mkt market) {
  const std::array<double, 4> f = labour::day_figures(world, state, market);
  return {f[0] + f[1] + f[2], f[3]};
}

bool realm_market(const world::World& world, const state::State& state, ids::Mkt market) {
  if (!home_market(world, market)) return false;
  if (court::court_market(world) == market) return true;
  if (!situations::market_holder(world, state, market)) return true;
  return !situations::held_with_holders(world, state, market);
}

std::vector<Payment> departure_payments_by(const world::World& world, const state::State& state,
                                           ids::Holder payer, std::span<const FreightLeg> legs,
                                           std::span<const shangshui::Crossing> crossings,
                                           const Split& split, const RealmTest& realm) {
  return departure_payments_under(world, state, payer, legs, crossings, split, realm,
                                  shangshui::transit_rules(world, state));
}

std::vector<Payment> departure_payments_under(const world::World& world,
                                              const state::State& state, ids::Holder payer,
                                              std::span<const FreightLeg> legs,
                                              std::span<const shangshui::Crossing> crossings,
                                              const Split& split, const RealmTest& realm,
                                              const std::optional<shangshui::TransitRules>& rules) {
  std::vector<Payment> out;
  for (const FreightLeg& leg : legs) {
    const ids::Mkt m = leg.market;
    const std::int64_t wen = js::round_wen(leg.freight);
    const auto [first, second] =
        home_market(world, m) ? split(m) : std::pair<double, double>{0.0, 0.0};
    if (home_market(world, m) && first + second > 0) {
      for (std::int64_t part : ledger::distribute(wen, {first, second}))
        if (part > 0) out.push_back({area_of(world, m), part});
    } else if (!home_market(world, m) || wen > 0) {
      out.push_back({area_of(world, m), wen});
    }
    if (leg.daoluo > 0)
      offices::quote_receipt_payments(world, state, m, ledger::Kind::Freight, out, leg.daoluo);
  }
  if (!rules) return out;

  const std::optional<ids::Mkt> home = house_seat(state, payer);
  const bool realm_home = home && home_market(world, *home);
  const double share = remittance_share(world);
  const std::int32_t day = ending::dated_day(state);
  std::vector<Payment> here;
  for (const shangshui::Crossing& c : crossings) {
    here.clear();
    const double t = c.levy + c.value;
    const bool qingtang = polities::qingtang::is_market(world, c.market);
    if (qingtang) {
      here.push_back({area_of(world, c.market), js::round_wen(t)});
    } else if (t >= 0.5 && realm(c.market)) {
      offices::quote_receipt_payments(world, state, c.market, ledger::Kind::TransitTax, here, t);
      if (rules->surcharge_rate > 0)
        for (const shangshui::SurchargeWindow& w : rules->windows)
          if (w.open_on(day) &&
              std::find(w.markets.begin(), w.markets.end(), c.market) != w.markets.end()) {
            offices::quote_receipt_payments(world, state, c.market, w.kind, here,
                                            rules->surcharge_rate * t);
            break;
          }
      if (rules->officials && rules->officials->market == c.market &&
          t >= rules->officials->threshold) {
        const std::int64_t cut = js::round_wen(t * rules->officials->share);
        if (cut > 0) here.push_back({area_of(world, c.market), cut});
      }
    }
    // Paying into another circuit than the payer's home costs the remittance on top.
    const bool remits = share > 0 && home_market(world, c.market) && !qingtang && realm_home &&
                        circuit_of(world, *home) != circuit_of(world, c.market);
    for (const Payment& p : here) {
      out.push_back(p);
      if (!remits) continue;
      const std::int64_t fee = js::round_wen(static_cast<double>(p.amount) * share);
      if (fee > 0) out.push_back({p.area, fee});
    }
  }
  return out;
}

std::optional<DepartureQuote> quote_departure_with_cache(const world::World& world,
                                                         const state::State& state,
                                                         const market::Curves& curves,
                                                         derived::Derived& routes,
                                                         ids::Holder payer, double freight_factor,
                                                         const QuoteRequest& request) {
  const ids::Mkt start = request.start;
  const ids::Mkt end = request.end;
  if (!valid_mask(request.mask) || !valid_place(world, start) || !valid_place(world, end) ||
      start == end)
    return std::nullopt;
  const std::span<const Load> cargo = request.cargo;
  const double weight = cargo_jin(world, cargo);
  const bool laden = weight > 0;
  const CargoValue value = [&](std::span<const Load> lines) {
    return start_value(world, state, curves, start, lines, request.counted);
  };

  std::vector<ids::Edge> path =
      !request.plain && laden
          ? road_for(world, state, start, end, request.mask, CargoArg{cargo, freight_factor}, value)
          : world.paths.path_edges(request.mask, start.i(), end.i(), laden, world.routes);
  if (auto detour = history::route_with_cache(world, state, routes, path, start, end,
                                              request.mask, laden))
    path = std::move(*detour);
  if (path.empty()) return std::nullopt;

  std::vector<FreightLeg> legs = freight_legs_by(world, ending::dated_day(state), path, start,
                                                 weight, freight_factor, cargo, request.plain);
  if (!request.units) sea_minimum(world, path, start, weight, freight_factor, legs);

  std::vector<shangshui::Crossing> crossings =
      shangshui::crossings_at(world, state, start, end, path, cargo, value);
  const Split split = [&](ids::Mkt m) { return labour_weights(world, state, m); };
  const RealmTest realm = [&](ids::Mkt m) { return realm_market(world, state, m); };
  const std::optional<shangshui::TransitRules> rules = shangshui::transit_rules(world, state);
  if (request.doubled)
    double_costliest(world, state, payer, crossings, split, realm, rules);

  DepartureQuote q;
  q.freight = total_of(departure_payments_under(world, state, payer, legs, {}, split, realm, rules));
  q.payments = departure_payments_under(world, state, payer, legs, crossings, split, realm, rules);
  q.crossings = total_of(q.payments) - q.freight;
  const std::vector<Payment> tolls =
      people::toll::reserve(world, state, start, path, weight, value(cargo), markets_of(crossings));
  q.payments.insert(q.payments.end(), tolls.begin(), tolls.end());
  q.toll_reserve = total_of(tolls);
  q.days = trip_days(world, state, path, start, cargo).total;
  q.path = std::move(path);
  return q;
}

std::optional<DepartureQuote> quote_departure(const world::World& world, const state::State& state,
                                              derived::Derived& derived, ids::Holder payer,
                                              double freight_factor, const QuoteRequest& request) {
  std::optional<DepartureQuote> q = quote_departure_with_cache(world, state, derived.curves, derived,
                                                               payer, freight_factor, request);
  if (q && request.units &&
      cargo_jin(world, request.cargo) > capacity_on_path(world, *request.units, q->path) + kRoomSlack)
    return std::nullopt;
  return q;
}

bool DepartCheck::fits(const world::World& world, const state::State& state,
                       derived::Derived& derived, ids::Holder payer, ids::Mkt start,
                       double freight_factor, ids::Mkt end, std::span<const Load> cargo,
                       std::span<const Counted> counted, std::uint8_t mask,
                       std::span<const Payment> extra) {
  if (!valid_mask(mask) || !valid_place(world, start) || !valid_place(world, end) || start == end)
    return false;
  const double weight = cargo_jin(world, cargo);
  const bool laden = weight > 0;
  std::optional<std::vector<ids::Edge>>& slot = laden ? laden_path : empty_path;
  if (!slot)
    slot = path_for(world, state, derived, start, end, mask, laden, false, ids::Edge{},
                    CargoArg{cargo, freight_factor})
               .edges;
  const std::vector<ids::Edge>& path = *slot;
  if (path.empty()) return false;

  std::vector<FreightLeg> legs = freight_legs_by(world, ending::dated_day(state), path, start,
                                                 weight, freight_factor, cargo, false);
  sea_minimum(world, path, start, weight, freight_factor, legs);

  const double value = start_value(world, state, derived.curves, start, cargo, counted);
  const CargoValue valuation = [&](std::span<const Load> lines) {
    return start_value(world, state, derived.curves, start, lines, counted);
  };
  const std::vector<shangshui::Crossing> crossings =
      shangshui::crossings_at(world, state, start, end, path, cargo, valuation);

  if (realm.size() != world.all_markets) realm.assign(world.all_markets, 0);
  if (tolls.size() != world.all_markets) tolls.assign(world.all_markets, 0);
  const RealmTest realm_test = [&](ids::Mkt m) {
    if (m.i() >= realm.size()) return realm_market(world, state, m);
    std::uint8_t& known = realm[m.i()];
    if (known == 0) known = realm_market(world, state, m) ? 2 : 1;
    return known == 2;
  };
  const Split split = [&](ids::Mkt m) {
    for (const Weights& w : labour)
      if (w.market == m) return std::pair{w.first, w.second};
    const auto [first, second] = labour_weights(world, state, m);
    labour.push_back({m, first, second});
    return std::pair{first, second};
  };

  std::vector<Payment> payments(extra.begin(), extra.end());
  const std::vector<Payment> own =
      departure_payments_by(world, state, payer, legs, crossings, split, realm_test);
  payments.insert(payments.end(), own.begin(), own.end());

  const std::optional<shangshui::TransitRules> rules = shangshui::transit_rules(world, state);
  const people::toll::TollFactor factor = [&](ids::Mkt m) -> std::optional<double> {
    if (m.i() >= tolls.size()) return std::nullopt;
    std::uint8_t& known = tolls[m.i()];
    if (known == 0) {
      // No toll abroad or in the counties, where another power holds the market, nor on the
      // Qingtang road once it has opened.
      const bool none = !province(world, m) || !realm_test(m) ||
                        (polities::qingtang::is_market(world, m) &&
                         polities::qingtang::road_opened(world, state));
      known = none ? 1 : 2;
    }
    if (known == 1) return std::nullopt;
    if (!rules) return 1.0;
    return 1.0 + shangshui::shortfall(world, state, m) * rules->shortfall_weight;
  };
  people::toll::trip_money(world, state, start, path, markets_of(crossings), weight, value,
                           payments, factor);

  money_areas::exchange::PaymentPools pools = money_areas::exchange::PaymentPools::of(state);
  return money_areas::exchange::quote_payments(state, payer, payments, pools);
}

Result<Departure> depart_with_route(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::Mkt start,
                                    std::span<const Load> cargo, double freight_factor,
                                    ids::Holder payer, ids::Mkt end, std::uint8_t mask,
                                    const std::optional<Units>& units, const RouteRequest& route,
                                    std::uint32_t crossings_paid, bool plain) {
  if (start == end || !valid_mask(mask) || !valid_place(world, start) || !valid_place(world, end))
    return Departure{NotDeparted::NoPath};
  double weight = cargo_jin(world, cargo);
  if (route.tag == RouteRequest::Tag::GivenWeighted) weight += route.extra_jin;
  const bool laden = weight > 0;

  PathChoice choice;
  switch (route.tag) {
    case RouteRequest::Tag::Ordinary:
      choice = path_for(world, state, derived, start, end, mask, laden, false, ids::Edge{},
                        plain ? std::nullopt : std::optional{CargoArg{cargo, freight_factor}});
      break;
    case RouteRequest::Tag::OneEdgeChecked:
      if (route.edge.i() >= world.routes.size()) return Departure{NotDeparted::NoPath};
      choice = path_for(world, state, derived, start, end, mask, laden, true, route.edge,
                        std::nullopt);
      break;
    case RouteRequest::Tag::OneEdge:
      choice = {{route.edge}, true};
      break;
    case RouteRequest::Tag::Given:
      choice.edges = route.edges;
      choice.stored =
          laden && choice.edges != world.paths.fastest_path_edges(mask, start.i(), end.i(), true,
                                                                  world.routes);
      break;
    case RouteRequest::Tag::GivenWeighted:
      choice = {route.edges, true};
      break;
  }
  const std::vector<ids::Edge>& path = choice.edges;
  if (!chains(world, path, start, end)) return Departure{NotDeparted::NoPath};

  const bool sea = has_overseas(world, path);
  if (units) {
    if (weight > capacity_on_path(world, *units, path) + kRoomSlack)
      return Departure{NotDeparted::OverRoom};
  } else if (sea && weight > world.settings.settings.transport.ship.capacity_jin + kRoomSlack) {
    return Departure{NotDeparted::OverRoom};
  }

  std::vector<FreightLeg> legs = freight_legs_by(world, ending::dated_day(state), path, start,
                                                 weight, freight_factor, cargo, plain);
  if (!units) sea_minimum(world, path, start, weight, freight_factor, legs);

  const CargoValue value = [&](std::span<const Load> lines) {
    return cargo_value(world, state, derived.curves, start, lines);
  };
  std::vector<shangshui::Crossing> crossings =
      shangshui::crossings_at(world, state, start, end, path, cargo, value);
  crossings.erase(crossings.begin(),
                  crossings.begin() + std::min<std::size_t>(crossings_paid, crossings.size()));

  const Split split = [&](ids::Mkt m) { return labour_weights(world, state, m); };
  const RealmTest realm = [&](ids::Mkt m) { return realm_market(world, state, m); };
  const std::vector<Payment> payments =
      departure_payments_by(world, state, payer, legs, crossings, split, realm);
  if (!money_areas::exchange::can_pay_sequence(state, payer, payments))
    return Departure{NotDeparted::CannotPay};

  std::int64_t total = 0;
  ids::Mkt at = start;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const FreightLeg& leg = legs[i];
    const ids::Mkt m = leg.market;
    const ids::Edge edge = path[i];
    std::int64_t paid = 0;
    if (leg.freight > 0) {
      const bool ask_towns =
          !home_market(world, m) || polities::resident::open_road_edge(world, state, edge);
      const std::optional<ids::Holder> town =
          ask_towns ? polities::resident::towns(world, state, m) : std::nullopt;
      if (town) {
        SIM_TRY(paid, ledger::pay_with(state, derived.accounts, payer, *town, ledger::Kind::Freight,
                                       leg.freight, false));
      } else if (home_market(world, m)) {
        SIM_TRY(paid, pops::hire::pay(world, state, derived, payer, m, leg.freight,
                                      ledger::Kind::Freight));
      } else {
        SIM_TRY(paid, market::pay_market(world, state, derived, m, payer, leg.freight,
                                         ids::Holder{m.v}, ledger::Kind::Freight, std::nullopt));
      }
    }
    if (leg.daoluo > 0) {
      SIM_TRY(const std::int64_t charge,
              offices::pay_receipt(world, state, derived, payer, m, leg.daoluo,
                                   ledger::Kind::Freight));
      paid += charge;
    }
    const world::Route& r = world.routes[edge.i()];
    if (derived.accounts && derived.accounts->book && edge.i() >= world.counties.roads_from &&
        edge.i() < world.counties.roads_to) {
      const ids::Mkt county_end = county(world, r.b) ? r.b : r.a;
      derived.accounts->book->county_paid(world, county_end.v, paid);
    }
    total += paid;
    at = r.other_end(at);
  }

  SIM_TRY(const std::int64_t tax,
          shangshui::pay_crossings(world, state, derived, payer, crossings));
  total += tax;
  SIM_TRY(const people::toll::AtDeparture toll,
          people::toll::at_departure(world, state, derived, payer, start, path,
                                     markets_of(crossings)));
  total += toll.paid;

  const double first_days = leg_days_carrying(world, state, path.front(), start, cargo, !plain);
  Trip trip;
  trip.from = start;
  trip.to = end;
  if (choice.stored)
    trip.route = Stored{state.movement.list(path)};
  else
    trip.route = Fastest{mask, laden};
  trip.leg = 0;
  trip.edge = path.front();
  trip.days_left = trip.leg_days = first_days + toll.held_days;
  trip.departed = trip.leg_began = state.day;
  trip.tick = 0;

  information::talk::set_out(world, state, start);
  information::market_book::departure(
      world, state, start, end,
      std::max(first_days, world.paths.days(mask, start.i(), end.i(), laden)), cargo);
  state.movement.heading_to(end, cargo);
  state.movement.add_flow(path.front(), cargo);
  return Departure{Departed{std::move(trip), total}};
}

Status remit_on_pay(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::Mkt market, ids::Holder payer, ids::Holder purse, ids::Holder payee,
                    std::int64_t paid, ledger::Kind kind) {
  const ids::Mkt m = county(world, market) ? world.counties.prefecture(market) : market;
  const double share = remittance_share(world);
  if (paid <= 0 || !(share > 0) || kind == ledger::Kind::Freight || !home_market(world, m))
    return {};
  const auto& rows = state.holders;
  if (payee.v < rows.size() && rows.kind[payee.v] == holders::HolderKind::Market &&
      payee.v >= world.province_count)
    return {};
  std::optional<ids::Mkt> home;
  if (payer.v < rows.size() && rows.kind[payer.v] == holders::HolderKind::House)
    home = house_seat(state, payer);
  else if (payer.v < rows.size() && rows.kind[payer.v] == holders::HolderKind::Venture &&
           kind == ledger::Kind::Purchase)
    home = merchants::venture_home(state, payer);
  if (!home || !home_market(world, *home) || circuit_of(world, *home) == circuit_of(world, m))
    return {};
  if (purse.v >= rows.size()) return {};
  const double fee = std::min(share * static_cast<double>(paid),
                              static_cast<double>(std::max<std::int64_t>(rows.coin[purse.v], 0)));
  if (!(fee >= 0.5)) return {};
  // The money changers of the town remit; their fee is the class's income there.
  const ids::Cls changers{static_cast<std::uint8_t>(world.roles.town)};
  const auto& layout = world.holder_layout;
  if (m.v >= layout.markets || changers.i() >= layout.classes) return {};
  const ids::Holder to{layout.class_base + m.v * layout.classes + changers.v};
  SIM_TRY(const std::int64_t got,
          ledger::pay_with(state, derived.accounts, purse, to, ledger::Kind::Exchange, fee, false));
  pops::add_income(state, m, changers, got);
  return {};
}

}  // namespace sim::movement
