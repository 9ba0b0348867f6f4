#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bands.hpp"
#include "core/num.hpp"
#include "day.hpp"
#include "day/road.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "ledger.hpp"
#include "merchants/ventures.hpp"
#include "movement.hpp"
#include "movement/travel_rec.hpp"
#include "run/merchant_day.hpp"
#include "run/sea.hpp"
#include "sea.hpp"
#include "sea/news.hpp"
#include "sea/realm.hpp"
#include "sea/law.hpp"
#include "sea/loans.hpp"
#include "sea/storms.hpp"
#include "situations.hpp"
#include "state.hpp"
#include "trade_credit.hpp"
#include "trading_party.hpp"
#include "unlawful.hpp"
#include "world.hpp"

namespace sim::day::road {

namespace {

using merchants::Venture;

// The hold of a trip kept in port by the weather.
constexpr std::uint8_t kHeldForWeather = 6;
// Who a venture is to the talk of the places it passes.
constexpr std::uint16_t kVentureTeller = 1;

// The ventures move only on a market grid laid out as the world was built: its markets
// alone, or with every county market opened.
bool grid_as_built(const world::World& world, const state::State& state) {
  const std::size_t n = state.markets.usual_cash.size();
  return n == world.market_count ||
         (world.county_count > 0 && n == world.market_count + world.county_count);
}

// The road's draws all come from the merchants' standing stream.
double draw_merchants(state::State& state) { return state.streams.draw(state.seed, "merchants"); }

std::int32_t clock_of(const state::State& state) { return state.day * 12 + state.hour; }

run::venture_itinerary::Venture* itinerary_of(derived::Derived& derived, ids::Id id) {
  if (!derived.merchant_report || !derived.merchant_report->itineraries) return nullptr;
  auto& map = derived.merchant_report->itineraries->ventures;
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

// The venture waits where it is from `clock` on.
void note_waiting(derived::Derived& derived, ids::Id id, std::int32_t clock) {
  if (auto* it = itinerary_of(derived, id)) {
    it->through(0, 0, 0, static_cast<double>(clock), 0);
    it->kind = 5;
  }
}

// 2 for a venture that reached a market abroad, 4 for any other arrival.
std::uint8_t arrival_state(const world::World& world, ids::Mkt market) {
  const bool abroad = market.i() < world.market_kind.size() && world.market_kind[market.i()] != 2;
  return abroad ? 2 : 4;
}

std::int64_t cargo_cost(const Venture& v) {
  std::int64_t value = 0;
  for (const merchants::Line& l : v.cargo)
    if (l.qty > 0) value += l.cost;
  return value;
}

ids::Holder merchant_holder(const state::State& state, const Venture& v) {
  const auto& rows = state.merchants.estate_holder;
  return v.owner.slot < rows.size() ? ids::Holder{rows[v.owner.slot]} : v.purse;
}

// Storms on the way.
Status weather(const world::World& world, state::State& state, ids::Id id) {
  Venture& v = state.merchants.venture_rows.rows[id.slot];
  const std::uint32_t ship = v.number;
  if (sea::storms::sheltered(state, ship) || v.held != 0 || !v.trip || !world.sea) return {};
  sea::storms::year(world, state);
  const std::optional<std::size_t> storm = sea::storms::today(state);
  if (!storm) return {};
  // A merchant's ship: not a house's own.
  constexpr std::uint8_t kMerchantShip = 2;
  const std::vector<sea::storms::Hit> hits =
      sea::storms::meet(state, *storm, ship, kMerchantShip, *v.trip, v.place);
  const double delay = world.storms ? world.storms->delay : 0.0;
  for (const sea::storms::Hit& hit : hits) {
    if (v.cargo.empty()) continue;
    // The planners' decision terms are not worked out yet: every planner weighs alike.
    const trading_party::DecisionTerms terms{};
    const std::optional<double> share = sea::storms::cheapest(terms, delay, hit);
    if (!share) continue;
    std::vector<merchants::Line> lines = std::move(v.cargo);
    Result<std::int64_t> thrown = sea::storms::throw_over(lines, *share);
    v.cargo = std::move(lines);
    if (!thrown) return std::move(thrown).fail();
    sea::storms::record_loss(state, kMerchantShip, v.purse, *thrown);
    v.storm_losses += *thrown;
    if (*thrown > 0) {
      state.sea.storm_losses += 1;
      state.sea.storm_loss_value += *thrown;
    }
    if (delay > 0) {
      const auto& met = state.sea.storms[*storm].met;
      if (met.empty()) fatal("this ship just met the storm");
      const std::int32_t until = sat_i32(static_cast<double>(state.day) + std::ceil(delay));
      state.sea.shelters[ship] = sea::Shelter{until, met.back().market};
    }
  }
  return {};
}

// The arrival that every road shares: the carriage, how it came, the merchant at the
// market and the bands letting go.
void arrive(const world::World& world, state::State& state, ids::Id id, std::uint8_t carriage) {
  Venture& v = state.merchants.venture_rows.rows[id.slot];
  v.carriage = carriage;
  v.arrival = arrival_state(world, v.place);
  merchants::came_to(state, v.owner, v.place);
  bands::clear_party(state, id);
}

// Moves the venture one road hour; true when it arrived. Gives the carriage it arrived by.
Result<bool> move(const world::World& world, state::State& state, derived::Derived& derived,
                  ids::Id id, std::uint8_t& carriage) {
  Venture& v = state.merchants.venture_rows.rows[id.slot];
  carriage = v.trip ? v.trip->arrival_carriage(world, state) : 0;
  if (auto* it = itinerary_of(derived, id))
    it->through(0, 0, 0, static_cast<double>(clock_of(state)), 0);
  std::optional<movement::Trip> trip = v.trip;
  ids::Mkt at = v.place;
  const std::vector<movement::Load> cargo = movement::loads(v.cargo);
  SIM_TRY(const bool arrived,
          movement::advance_reporting(world, state, trip, at, cargo,
                                      movement::Teller{kVentureTeller, static_cast<std::uint16_t>(id.slot)},
                                      nullptr));
  Venture& w = state.merchants.venture_rows.rows[id.slot];
  w.trip = std::move(trip);
  w.place = at;
  if (arrived) w.held = 0;
  return arrived;
}

// The start of a venture's current edge: where its trip set out until it has left it.
ids::Mkt edge_start(const Venture& v) { return v.trip->leg == 0 ? v.trip->from : v.place; }

Status wreck(const world::World& world, state::State& state, derived::Derived& derived, ids::Id id) {
  Venture& v = state.merchants.venture_rows.rows[id.slot];
  const world::Route& on = world.routes[v.trip->edge.i()];
  const ids::Mkt market = edge_start(v);
  // What the departure sent ahead to the trip's end goes with the wreck, as it was.
  const std::vector<movement::Load> sent = movement::loads(v.cargo);
  if (derived.crossings && on.mode == world::Mode::sea)
    derived.crossings->wrecked(state.sea.year, on.other_end(market));
  SIM_CHECK(merchants::trade::lose_on_road(world, state, derived, id));
  Venture& w = state.merchants.venture_rows.rows[id.slot];
  if (w.cash > 0) {
    // Never more than the purse still holds, so a purse short of the venture's figure
    // is emptied rather than driven below zero.
    ledger::retire(state, derived.accounts, w.purse, static_cast<double>(w.cash));
    w.cash = 0;
  }
  SIM_CHECK(sea::loans::due(world, state, derived, w.number, false, w.purse));
  SIM_CHECK(movement::abandon(state, *w.trip, sent));
  Venture& x = state.merchants.venture_rows.rows[id.slot];
  if (derived.merchant_report && derived.merchant_report->itineraries)
    derived.merchant_report->itineraries->hazard(id, clock_of(state), market);
  x.trip.reset();
  x.held = 0;
  x.place = market;
  x.legs_run = 0;
  x.sea_losses += 1;
  state.sea.voyages.erase(x.number);
  return {};
}

Status land(const world::World& world, state::State& state, derived::Derived& derived, ids::Id id,
            const movement::Trip& came) {
  Venture& v = state.merchants.venture_rows.rows[id.slot];
  const ids::Mkt port = v.place;
  const std::uint32_t number = v.number;
  sea::news::landed(state, port, number);
  const std::int64_t value = cargo_cost(v);
  // The voyage does not keep the port it set out to land at yet, so no port is named.
  if (derived.crossings)
    derived.crossings->landed(state.sea.year, port, came.from, came.to, false,
                              static_cast<double>(value), static_cast<double>(v.cash));
  sea::note_landing(state, number, port);
  state.sea.ports[port].landings += 1;
  for (const std::string& act : sea::realm::landing_acts(world, ending::dated_day(state)))
    SIM_CHECK(sea::realm::judge(world, state, derived, act, number));
  {
    Venture& w = state.merchants.venture_rows.rows[id.slot];
    std::erase_if(w.cargo, [](const merchants::Line& l) { return l.qty == 0; });
    SIM_CHECK(sea::land(world, state, derived, w.cargo, merchant_holder(state, w), port, true));
  }
  const auto voyage = state.sea.voyages.find(number);
  if (voyage == state.sea.voyages.end() || !voyage->second.licensed)
    SIM_CHECK(sea::realm::judge(world, state, derived, "unlicensedVoyage", number));
  // The state's purchase of landed goods is not built, so no good is bought whole.
  (void)sea::law::bought_whole(state, number);
  SIM_CHECK(sea::loans::due(world, state, derived, number, true,
                            state.merchants.venture_rows.rows[id.slot].purse));
  state.sea.ports[port].arrivals += 1;
  state.sea.voyages.erase(number);
  return {};
}

Status crossing(const world::World& world, state::State& state, derived::Derived& derived,
                ids::Id id) {
  Venture& v = state.merchants.venture_rows.rows[id.slot];
  if (v.trip && v.held == 0 && (v.cash > 0 || !v.cargo.empty()) &&
      world.travel.hazard(v.trip->edge).hazardous) {
    const double risk = world.travel.risk_on(v.trip->edge, ending::dated_day(state));
    if (draw_merchants(state) < risk) return wreck(world, state, derived, id);
  }
  const movement::Trip came = *v.trip;
  std::uint8_t carriage = 0;
  SIM_TRY(const bool arrived, move(world, state, derived, id, carriage));
  if (!arrived) return {};
  arrive(world, state, id, carriage);
  Venture& w = state.merchants.venture_rows.rows[id.slot];
  if (w.arrival != 4) {
    state.sea.ports[w.place].crossings += 1;
    if (derived.crossings)
      derived.crossings->arrived_abroad(state.sea.year, w.place, static_cast<double>(cargo_cost(w)),
                                        static_cast<double>(w.cash));
    if (auto voyage = state.sea.voyages.find(w.number); voyage != state.sea.voyages.end())
      voyage->second.leg = came.leg;
    return {};
  }
  return land(world, state, derived, id, came);
}

Status overland(const world::World& world, state::State& state, derived::Derived& derived,
                ids::Id id) {
  SIM_TRY(const bool stopped, at_road_start(state, [&](state::State&) {
            return bands::venture_before_travel(world, state, derived, id);
          }));
  if (stopped) {
    note_waiting(derived, id, clock_of(state));
    return {};
  }
  Venture& v = state.merchants.venture_rows.rows[id.slot];
  if (v.trip && v.held == 0 && world.travel.hazard(v.trip->edge).hazardous &&
      movement::cargo_jin(world, v.cargo) > 0) {
    const double risk = world.travel.risk_on(v.trip->edge, ending::dated_day(state));
    if (draw_merchants(state) < risk)
      SIM_CHECK(at_road_start(state, [&](state::State& s) {
        return merchants::trade::lose_on_road(world, s, derived, id);
      }));
  }
  const Venture& before = state.merchants.venture_rows.rows[id.slot];
  const movement::Trip came = *before.trip;
  const ids::Mkt came_from = edge_start(before);
  std::uint8_t carriage = 0;
  SIM_TRY(const bool arrived, move(world, state, derived, id, carriage));
  if (!arrived) return {};
  arrive(world, state, id, carriage);
  // What the merchant learns of the market it reached is not reckoned yet.
  Venture& w = state.merchants.venture_rows.rows[id.slot];
  const ids::Mkt market = w.place;
  std::optional<situations::Holder> holder;
  for (ids::Mkt m : {market, came_from})
    if (!holder && situations::held_with_holders(world, state, m))
      holder = situations::market_holder(world, state, m);
  if (holder && !w.cargo.empty() && draw_merchants(state) < holder->seize_rate)
    SIM_CHECK(merchants::trade::seize(world, state, derived, id));
  SIM_CHECK(unlawful::venture_arrived(world, state, derived, id.slot, came.from, market));
  const Venture& x = state.merchants.venture_rows.rows[id.slot];
  const ids::Holder party = merchant_holder(state, x);
  const std::vector<movement::Load> cargo = movement::loads(x.cargo);
  trade_credit::host::arrived(world, state, party, market, cargo);
  SIM_CHECK(trade_credit::collect_visit(world, state, derived, party, market, 0));
  return {};
}

}  // namespace

Status ventures(const world::World& world, state::State& state, derived::Derived& derived) {
  if (!grid_as_built(world, state)) return {};
  const ids::Slots& slots = state.merchants.ventures;
  const std::vector<ids::Id> live = slots.live_ids(0, slots.size());
  for (ids::Id id : live) {
    Venture* v = merchants::venture_at(state, id);
    if (!v || !state.merchants.agents.is_current(v->owner)) continue;
    const std::int32_t clock = clock_of(state);
    if (v->wait_until && !(clock > *v->wait_until)) continue;
    if (!v->trip) continue;
    SIM_CHECK(at_road_start(state, [&](state::State&) { return weather(world, state, id); }));
    Venture& w = state.merchants.venture_rows.rows[id.slot];
    if (sea::storms::sheltered(state, w.number)) {
      note_waiting(derived, id,
                   at_road_start(state, [&](state::State& s) { return clock_of(s); }));
      if (w.held == 0) w.held = kHeldForWeather;
      continue;
    }
    if (state.sea.voyages.contains(w.number))
      SIM_CHECK(crossing(world, state, derived, id));
    else
      SIM_CHECK(overland(world, state, derived, id));
  }
  return {};
}

}  // namespace sim::day::road
