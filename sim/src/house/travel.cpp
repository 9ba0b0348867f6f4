// One road hour of a house's convoy: what may hold it, the road's events, storms and
// wrecks, the way along its trip, and what its arrival sets off.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bands/convoys.hpp"
#include "bands/told.hpp"
#include "border/convoy_arrival.hpp"
#include "border/visit.hpp"
#include "core/num.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "events/road.hpp"
#include "handling.hpp"
#include "house.hpp"
#include "house/books.hpp"
#include "house/convoys.hpp"
#include "house/hidden.hpp"
#include "house/orders.hpp"
#include "house_rec.hpp"
#include "household/gentry/arrived.hpp"
#include "information/convoy_arrived.hpp"
#include "information/told.hpp"
#include "letters/lost.hpp"
#include "movement.hpp"
#include "movement/travel.hpp"
#include "occasions/convoy_road.hpp"
#include "occasions/convoy_trade.hpp"
#include "automation/round_wreck.hpp"
#include "people/favour/open_matters.hpp"
#include "polities/resident.hpp"
#include "rng.hpp"
#include "run/accounts.hpp"
#include "run/sea_rec.hpp"
#include "sea/landings.hpp"
#include "sea/loans/convoys.hpp"
#include "sea/storms.hpp"
#include "sea/storms/convoys.hpp"
#include "sea/storms/told.hpp"
#include "shangshui/passed.hpp"
#include "situations/crossing.hpp"
#include "state.hpp"
#include "trade_credit.hpp"
#include "unlawful/convoy_arrived.hpp"
#include "world.hpp"

namespace sim::house::convoys {

namespace travel_hour {

// A leg ends once no more than this is left of it beyond the time left in the hour.
constexpr double kSlack = 1e-9;
// What a landing counts a convoy without vessels of its own as carrying, in jin.
constexpr double kHiredVesselJin = 925.0;
// Who a convoy is to the talk of the places it passes.
constexpr std::uint16_t kConvoyTeller = 3;

Convoy* convoy_at(state::State& state, ids::HouseIx house, std::size_t pos) {
  House* h = state.houses.find(house);
  if (h == nullptr || pos >= h->convoys.size()) return nullptr;
  return &h->convoys[pos];
}

std::uint64_t party_key(ids::HouseIx house, std::uint32_t convoy) {
  return (std::uint64_t{convoy} << 32) | (std::uint64_t{house.v} << 16);
}

bool is_clear(const Convoy& c) { return !c.hidden || c.hidden->stage == kClear; }

bool carries(const Convoy& c) {
  return std::any_of(c.cargo.begin(), c.cargo.end(), [](ids::Qty q) { return q > 0; });
}

bool known_leader(const House& h, const Convoy& c) {
  return c.leader && std::any_of(h.kin.begin(), h.kin.end(),
                                 [&](const kin::Kin& k) { return k.id == *c.leader; });
}

// The player's house meets the road's events only once it trades away from its seat,
// except the events whose id marks them for every house.
bool meets_events(const House& h, std::string_view def) {
  return !h.is_player || books::sold_away(h) || def.starts_with('X');
}

std::int32_t days_until(const state::State& state, double days_left) {
  const double days = std::isnan(days_left) ? 0.0 : std::ceil(std::max(days_left, 0.0) - kSlack);
  return sat_i32(static_cast<double>(state.day) + days + 1.0);
}

bool province(const world::World& world, ids::Mkt m) { return m.i() < world.province_count; }

// A trip from a province with counties keeps the talk of its departure alive while it is
// on its way.
void departure_talk(const world::World& world, state::State& state, const movement::Trip& trip) {
  const std::size_t from = trip.from.i();
  const auto& starts = world.counties.starts;
  if (!province(world, trip.from) || from + 1 >= starts.size() || starts[from + 1] <= starts[from])
    return;
  const std::int32_t until = days_until(state, trip.days_left);
  if (!information::talk::raise_departures_until(state, trip.from, trip.departed, until) &&
      trip.departed == state.day)
    information::talk::raise_until(state, trip.from, until);
}

// The road hour's own double-hour while the convoy's checks run.
class HourOfTheRoad {
 public:
  explicit HourOfTheRoad(state::State& state) : state_(state), hour_(state.hour) {
    if (hour_ >= 4 && hour_ <= 9) state_.hour = static_cast<std::uint8_t>(hour_ - 1);
  }
  HourOfTheRoad(const HourOfTheRoad&) = delete;
  HourOfTheRoad& operator=(const HourOfTheRoad&) = delete;
  ~HourOfTheRoad() { restore(); }
  void restore() { state_.hour = hour_; }

 private:
  state::State& state_;
  std::uint8_t hour_;
};

Status road_events(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house, std::size_t pos) {
  for (const std::string& def : events::engine::road_events(world)) {
    if (!meets_events(state.houses[house], def)) continue;
    const Convoy* c = convoy_at(state, house, pos);
    if (c == nullptr || !c->travel || !carries(*c)) continue;
    if (events::engine::pending_bound(state, house, c->id, def)) continue;
    const House& h = state.houses[house];
    rng::Rng stream = rng::seed_stream(
        state.draw_seed(), fmt::format("event:{}:road:{}:{}:{}:{}:{}", def, h.id, c->id,
                                       c->travel->edge.v, c->at.v, state.day));
    const events::engine::RoadBinding binding{house, c->id, known_leader(h, *c), state.day};
    Result<bool> holds = events::engine::check_scoped(world, state, def, binding, stream);
    if (!holds) {
      SIM_CHECK(events::engine::pass_over(std::move(holds).fail()));
      continue;
    }
    if (!*holds || events::engine::cooling(world, state, house, def)) continue;
    if (!events::engine::trigger_road(world, def, stream)) continue;
    SIM_CHECK(events::engine::pass_over(events::engine::fire(world, state, derived, def, binding,
                                                             stream)));
  }
  return {};
}

// The storms: whether they hold the convoy this road hour.
Result<bool> storms(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, std::size_t pos, bool checks) {
  const std::uint32_t id = convoy_at(state, house, pos)->id;
  if (sea::storms::storm_waits(world, state, house, id)) return true;
  if (!checks || state.houses[house].ended) return false;
  sea::storms::year(world, state);
  if (!sea::storms::today(state)) return false;
  const std::uint64_t party = party_key(house, id);
  const Convoy& c = *convoy_at(state, house, pos);
  const std::vector<sea::storms::PartyHit> hits =
      sea::storms::meet_party(state, party, *c.travel, c.at);
  for (const sea::storms::PartyHit& hit : hits) {
    const Convoy& now = *convoy_at(state, house, pos);
    if (!carries(now)) continue;
    const events::engine::RoadBinding binding{house, id, known_leader(state.houses[house], now),
                                              state.day};
    const std::int32_t month = state.day % 360 / 30 + 1;
    SIM_CHECK(events::engine::raise_storm(world, state, derived, binding, hit.storm,
                                          hit.other_ships, month));
  }
  return sea::storms::storm_waits(world, state, house, id) ||
         sea::storms::party_sheltered(state, party);
}

// The chance of a wreck on the edge in one travel day.
double wreck_chance(const world::World& world, const state::State& state, ids::Edge edge) {
  const world::Route& route = world.routes[edge.i()];
  double risk = route.hazard;
  const auto& hazards = world.travel.hazard_edges;
  const auto listed = std::find_if(hazards.begin(), hazards.end(),
                                   [&](const movement::HazardEdge& h) { return h.edge == edge; });
  if (listed != hazards.end() && ending::dated_day(state) < listed->until) {
    const double least = world.settings.settings.travel.hazard;
    risk = std::isnan(risk) ? least : std::max(least, risk);
  }
  return kWreckScale * risk;
}

Status wreck(const world::World& world, state::State& state, derived::Derived& derived,
             ids::HouseIx house, std::size_t pos) {
  Convoy* c = convoy_at(state, house, pos);
  const movement::Trip& trip = *c->travel;
  const ids::Edge edge = trip.edge;
  if (edge.i() >= world.routes.size() || world.routes[edge.i()].mode == world::Mode::road) return {};
  const double p = wreck_chance(world, state, edge);
  if (!(p > 0) || !carries(*c)) return {};
  const House& h = state.houses[house];
  rng::Rng stream = rng::seed_stream(state.draw_seed(),
                                     fmt::format("wreck|{}|{}|{}|{}", h.id, c->id, edge.v, state.day));
  if (stream.next() >= p) return {};
  const std::vector<CargoLine> lines = c->lines();
  if (!(movement::cargo_jin(world, lines) > 0)) return {};

  const ids::Mkt a = trip.leg == 0 ? trip.from : c->at;
  const ids::Mkt b = world.routes[edge.i()].other_end(a);
  const ids::Mkt to = trip.to;
  const std::uint32_t id = c->id;
  const std::vector<movement::Load> loads = movement::loads(lines);
  const double value = movement::cargo_value(world, state, derived.curves, a, loads);
  SIM_CHECK(occasions::convoy::wreck(world, state, derived, house, pos, value, a));

  run::accounts::Book* book =
      derived.accounts && derived.accounts->book ? &*derived.accounts->book : nullptr;
  std::int64_t lost = 0;
  for (const movement::Load& line : loads) {
    SIM_CHECK(state.movement.not_heading(to, std::span(&line, 1)));
    if (book) {
      using run::accounts::SideType;
      book->in_kind("lost on the road",
                    {static_cast<std::uint32_t>(SideType::Holder), state.houses[house].holder.v},
                    {static_cast<std::uint32_t>(SideType::Lost), 0}, line.good.v, line.qty, a.v);
    }
    Convoy& x = *convoy_at(state, house, pos);
    x.cargo[line.good.i()] = 0;
    if (line.good.i() < x.cost_basis.size()) {
      lost += x.cost_basis[line.good.i()];
      x.cost_basis[line.good.i()] = 0;
    }
  }
  automation::round::wrecked(state.houses[house].round, id, to, lost);
  SIM_CHECK(letters::convoy_lost(world, state, derived, house, id, 1.0));
  SIM_CHECK(sea::loans::convoy_due(world, state, derived, party_key(house, id) + 1, "lost"));
  const House& now = state.houses[house];
  message(state, house,
          fmt::format("{}-c{} lost all its cargo in a wreck between {} and {}.", now.id, id,
                      world.market_names.at(a.i()), world.market_names.at(b.i())));
  return {};
}

// The hidden goods' account when a trip is over: what passed the offices hidden or
// declared is counted in the tax year.
void hidden_passed(const world::World& world, state::State& state, ids::HouseIx house,
                   Convoy& c) {
  if (!c.hidden) return;
  const Hidden was = *c.hidden;
  c.hidden->stage = kClear;
  if ((was.stage == kHiding || was.stage == kDeclared) && carries(c) && was.flag != 0 &&
      was.value >= 1.0)
    shangshui::passed_hidden(world, state, house, was.value, state.day);
}

Status arrive(const world::World& world, state::State& state, derived::Derived& derived,
              ids::HouseIx house, std::size_t pos, const movement::Trip& trip, ids::Edge came_by) {
  Convoy* c = convoy_at(state, house, pos);
  const std::uint32_t id = c->id;
  const ids::Mkt here = c->at;
  const ids::Mkt from = trip.from;
  c->arrived = state.day;
  c->handling_unit = handling::unit_on(world, came_by.v, convoy_mask(*c));
  information::book::arrived(world, state, house, pos);
  information::reckon::arrived(world, state, house, pos, movement::loads(c->lines()));

  const bool admitted = border::visit::admitted(state, house, id);
  (void)border::visit::returning(state, house, id);
  const auto& crossings = world.crossings;
  const auto over = std::find_if(crossings.begin(), crossings.end(), [&](const auto& x) {
    return (x.market == from && x.gate == here) || (x.market == here && x.gate == from);
  });
  if (over != crossings.end()) {
    SIM_CHECK(border::access::arrive(world, state, derived,
                                     static_cast<std::size_t>(over - crossings.begin()), house, pos));
  } else if (const auto terms = situations::crossing(world, state, house, from, here,
                                                     from == state.houses[house].seat)) {
    SIM_CHECK(cross_held(world, state, derived, house, pos, terms->caught, terms->seized, from, here));
  } else if (!admitted && !orders::at_home(world, from) && orders::at_home(world, here) &&
             !polities::resident::road(world, from, here)) {
    sea::convoy_landed_news(state, here, from, trip.departed);
    if (derived.crossings) {
      const Convoy& x = *convoy_at(state, house, pos);
      const double jin = movement::cargo_jin(world, x.lines());
      const bool own = x.units.boat > 0 || x.units.cart > 0 || x.units.ship > 0 || x.units.pack > 0;
      derived.crossings->landed(state.sea.year, here, from, trip.to, false, jin,
                                own ? 0.0 : std::max(jin, kHiredVesselJin));
    }
    sea::note_convoy_landing(state, here);
    SIM_CHECK(land_from_abroad(world, state, derived, house, pos, from));
  }
  SIM_CHECK(unlawful::convoy_arrived(world, state, derived, house, pos, from));
  SIM_CHECK(household::gentry::arrived(world, state, derived, house, pos));

  const ids::Holder holder = state.houses[house].holder;
  if (const Convoy* x = convoy_at(state, house, pos)) {
    const std::vector<movement::Load> cargo = movement::loads(x->lines());
    trade_credit::host::arrived(world, state, holder, here, cargo);
  }
  SIM_TRY(const std::int64_t collected,
          trade_credit::collect_visit(world, state, derived, holder, here, 0));
  SIM_CHECK(occasions::convoy::reach(world, state, derived, house, pos));
  return occasions::convoy::collect(world, state, derived, house, here, collected);
}

}  // namespace travel_hour

Status travel(const world::World& world, state::State& state, derived::Derived& derived,
              ids::HouseIx house, std::size_t convoy) {
  using namespace travel_hour;
  Convoy* c = convoy_at(state, house, convoy);
  if (c == nullptr || !c->travel) return {};
  const std::uint32_t id = c->id;
  departure_talk(world, state, *c->travel);
  if (sea::storms::party_sheltered(state, party_key(house, id))) return {};
  if (!is_clear(*c) && people::favour::open_on_convoy(state, house, id)) return {};

  bool held = false;
  {
    HourOfTheRoad hour(state);
    SIM_TRY(const bool stopped, bands::convoy_before_travel(world, state, derived, house, convoy));
    c = convoy_at(state, house, convoy);
    if (stopped || c == nullptr || !c->travel) return {};
    const bool checks = c->travel->tick == 0;
    if (checks && !events::engine::road_events(world).empty() && !state.houses[house].ended)
      SIM_CHECK(road_events(world, state, derived, house, convoy));
    if (const auto holding = events::engine::holding_event(world, state, house, id))
      held = meets_events(state.houses[house], *holding);
    if (!held && world.sea) {
      SIM_TRY(held, storms(world, state, derived, house, convoy, checks));
    }
    c = convoy_at(state, house, convoy);
    if (checks && !held && c != nullptr && c->travel)
      SIM_CHECK(wreck(world, state, derived, house, convoy));
    c = convoy_at(state, house, convoy);
    if (c == nullptr || !c->travel) return {};
    // A checking hour spent held counts as the day's check: the next hour does not repeat it.
    if (checks) c->travel->tick = 6;
    if (held) return {};
  }

  c = convoy_at(state, house, convoy);
  std::optional<movement::Trip> trip = std::exchange(c->travel, std::nullopt);
  c->bargains.clear();
  const ids::Edge came_by = trip->edge;
  // The office weighs the goods hidden as they were when the hour began.
  const std::vector<CargoLine> at_start = is_clear(*c) ? std::vector<CargoLine>{} : c->lines();
  const std::uint16_t teller = static_cast<std::uint16_t>(c->leader.value_or(id));
  std::vector<ids::Mkt> passed;
  ids::Mkt last = c->at;
  bool arrived = false;
  trip->tick = static_cast<std::uint8_t>((trip->tick + 1) % 6);
  double t = movement::kRoadHour;
  for (;;) {
    if (trip->days_left > t + kSlack) {
      trip->days_left -= t;
      break;
    }
    const ids::Mkt start = trip->leg == 0 ? trip->from : last;
    const ids::Mkt reached = world.routes[trip->edge.i()].other_end(start);
    information::talk::told_by(world, state, trip->from, trip->departed, start, trip->leg_began,
                               reached, kConvoyTeller, teller);
    bands::told(state, start, reached);
    sea::storms::told(world, state, trip->from, trip->departed, start, trip->leg_began, reached);
    trip->leg = static_cast<std::uint16_t>(trip->leg + 1);
    passed.push_back(reached);
    last = reached;

    std::optional<ids::Edge> next;
    if (const auto* stored = std::get_if<movement::Stored>(&trip->route)) {
      const auto& edges = state.movement.routes.at(stored->index).edges;
      if (trip->leg < edges.size()) next = ids::Edge{edges[trip->leg]};
    } else if (reached != trip->to) {
      const auto& f = std::get<movement::Fastest>(trip->route);
      next = world.paths.fastest_first_edge(f.mask, reached.i(), trip->to.i(), f.laden);
    }

    if (!next) {
      c = convoy_at(state, house, convoy);
      hidden_passed(world, state, house, *c);
      if (!std::holds_alternative<movement::Stored>(trip->route) && reached != trip->to)
        return err("a trip from {} to {} lost its path at market {}", trip->from.v, trip->to.v,
                   reached.v);
      SIM_CHECK(movement::abandon(state, *trip, movement::loads(c->lines())));
      arrived = true;
      break;
    }

    bool halt = false;
    bool company = true;
    c = convoy_at(state, house, convoy);
    if (!is_clear(*c)) {
      SIM_TRY(const std::uint8_t answer,
              hidden_office(world, state, derived, house, convoy, *trip, reached, *next, at_start));
      c = convoy_at(state, house, convoy);
      if (answer == kStranded) {
        SIM_CHECK(movement::abandon(state, *trip, movement::loads(c->lines())));
        trip.reset();
        break;
      }
      if (answer == kHalt) {
        halt = true;
        company = false;
      }
    }
    if (company) {
      SIM_TRY(halt, bands::on_convoy_next_leg(world, state, derived, house, convoy, reached, *next));
      c = convoy_at(state, house, convoy);
    }

    const std::vector<movement::Load> cargo = movement::loads(c->lines());
    const auto& window = world.travel.daoluo;
    const bool carrying =
        !(window && movement::daoluo_applies(world, ending::dated_day(state), trip->edge, start));
    const double spent = trip->days_left;
    trip->edge = *next;
    trip->days_left = trip->leg_days =
        movement::leg_days_carrying(world, state, *next, reached, cargo, carrying);
    trip->leg_began = state.day;
    departure_talk(world, state, *trip);
    if (halt) break;
    if (province(world, reached)) {
      information::talk::lay_out(world, state, state.day);
      information::talk::raise_until(state, reached, days_until(state, trip->days_left));
    }
    state.movement.add_flow(*next, cargo);
    t = std::max(t - spent, 0.0);
    if (t == 0) break;
  }

  c = convoy_at(state, house, convoy);
  std::optional<movement::Trip> arrival;
  if (arrived) arrival = std::exchange(trip, std::nullopt);
  const bool ended = !trip;
  c->travel = std::move(trip);
  c->at = last;
  if (ended) bands::clear_convoy(state, house, id);
  SIM_CHECK(occasions::convoy::reached(world, state, derived, house, convoy, passed));
  if (arrival) SIM_CHECK(arrive(world, state, derived, house, convoy, *arrival, came_by));
  return {};
}

}  // namespace sim::house::convoys
