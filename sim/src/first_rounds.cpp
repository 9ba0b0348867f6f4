#include "first_rounds.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "border/traders.hpp"
#include "border_rec.hpp"
#include "derived.hpp"
#include "firm/capital.hpp"
#include "merchants/man_day.hpp"
#include "merchants/trade_rule.hpp"
#include "merchants/venture_index.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::opening_rounds {

using merchants::round::Round;

void begin(Round& round, std::vector<std::uint16_t> line,
           const std::vector<std::uint16_t>& favoured, std::int32_t today) {
  round.line = std::move(line);
  for (std::uint16_t place : favoured) {
    if (round.stops.size() >= merchants::round::kMostStops) break;
    bool held = std::any_of(round.stops.begin(), round.stops.end(),
                            [&](const merchants::round::Stop& s) { return s.place == place; });
    if (!held) round.stops.push_back({place, merchants::round::kAllMonths, 0});
  }
  round.day = today;
}

double budget(merchants::kinds::Planner planner, bool outside_pools, const Means& means,
              const std::array<double, 3>& law, const std::array<double, 3>& risk) {
  const double coin = static_cast<double>(std::max<std::int64_t>(means.coin, 0));
  if (planner.tag == merchants::kinds::kWholeAgent) return coin + means.room;
  if (outside_pools) return coin;
  const double share = (means.out_on_ventures + coin) * law[static_cast<std::size_t>(planner.law + 1)] *
                           risk[static_cast<std::size_t>(planner.risk + 1)] -
                       means.on_road[merchants::kinds::planner_index(planner)];
  if (std::isnan(share)) return 0;
  return std::max(std::min(share, coin), 0.0);
}

double trip_cost(const search::Trip& trip) { return std::ceil(1.05 * trip.outlays()) + 1; }

merchants::Tallies search_trips(merchants::round::Terms& terms, Round& round, double budget,
                                double min_venture, const TripOps& ops) {
  merchants::Tallies added{};
  std::size_t n = round.stops.size();
  while (n < merchants::round::kMostStops && budget >= min_venture) {
    const double cash = 0.95 * budget;
    terms.cash = {cash, 1e15};
    if (terms.kind.house_spending) terms.spending = std::max(*terms.kind.house_spending * cash, 0.0);
    terms.away = ops.away_room(cash);
    std::optional<search::Trip> trip = ops.first_trip(terms, round);
    if (!trip) break;
    const double cost = trip_cost(*trip);
    terms.places.push_back(trip->to.v);
    merchants::round::Taken t = ops.taken(round, *trip);
    round = std::move(t.round);
    for (std::size_t i = 0; i < added.size(); ++i) added[i] += t.increments[i];
    ++n;
    budget -= cost;
  }
  return added;
}

void close(Round& round) {
  std::reverse(round.stops.begin(), round.stops.end());
  for (merchants::round::Stop& s : round.stops) s.flag = 0;
}

bool may_set_out(const border::BorderWorld& world, const border::Border& border,
                 const border::Trader& trader) {
  // A trader's round is made with its first journey; one that has it is not setting out
  // for the first time.
  const bool at_home = !trader.round;
  return at_home && world.partner_at(trader.home) == trader.partner &&
         border.open_to(trader.partner);
}

}  // namespace sim::opening_rounds

namespace sim {

void first_rounds(const world::World& world, state::State& state, derived::Derived& derived) {
  namespace steps = opening_rounds;
  using merchants::Tier;
  merchants::AgentRows& rows = state.merchants.agent_rows;
  const std::vector<ids::Id> agents = rows.in_order(state.merchants.agents);
  for (ids::Id a : agents)
    if (a.slot >= rows.tier.size() || a.slot >= rows.home.size() ||
        a.slot >= rows.holder.size() || a.slot >= rows.outside_pools.size())
      fatal("first rounds: an agent in the order has no rows");
  const std::size_t towns = world.first_county();

  std::vector<std::vector<ids::Id>> houses_of_town(towns);
  for (ids::Id a : agents)
    if (rows.tier[a.slot] == Tier::House && rows.home[a.slot].i() < towns)
      houses_of_town[rows.home[a.slot].i()].push_back(a);
  {
    firm::capital::Room room = firm::capital::Room::make(world, state);
    for (std::size_t t = 0; t < towns; ++t)
      room.town_start(ids::Mkt{static_cast<std::uint16_t>(t)}, houses_of_town[t]);
    const merchants::VentureIndex ventures = merchants::index(state);
    search::Prep prep;

    const double min_venture = world.settings.settings.npc.min_venture;
    const auto& character = world.settings.people.character;
    for (ids::Id a : agents) {
      const Tier tier = rows.tier[a.slot];
      const ids::Mkt home = rows.home[a.slot];
      const bool outside = rows.outside_pools[a.slot];
      steps::Means means;
      if (tier != Tier::House) {
        const std::vector<ids::Id>& own = ventures.ventures(a);
        means.out_on_ventures = merchants::out_on_ventures(state, own);
        means.on_road = merchants::kinds::on_road(state, own);
      }
      for (merchants::kinds::Planner p : merchants::kinds::planners(tier, outside)) {
        const std::size_t ix = merchants::kinds::planner_index(p);
        merchants::round::Round& round = merchants::round::round_mut(state, a.slot, ix);
        if (round.begun()) continue;
        steps::begin(round, merchants::round::line_of_home(world, state, a, p, home),
                     merchants::round::country_of_planner(world, state, a, p), state.day);
        rows.tally(merchants::Tally::First) += 1;

        const ids::Holder holder = rows.holder[a.slot];
        means.coin = holder.v < state.holders.size() ? state.holders.coin[holder.v] : 0;
        means.room = p.tag == merchants::kinds::kWholeAgent
                         ? room.agent(a.slot, a.generation, home)
                         : 0.0;
        const double budget = steps::budget(p, outside, means, character.law, character.risk);
        if (budget < min_venture) continue;

        merchants::round::Terms terms;
        terms.man_day = merchants::man_day::at_home(world, state, a);
        terms.rule = merchants::trade::Rule::at_town(world, state, home, terms.man_day);
        terms.kind = merchants::kinds::of(world, state, a, p);
        terms.places = terms.rule.places;
        for (const merchants::round::Stop& s : round.stops) terms.places.push_back(s.place);
        const steps::TripOps ops{
            [&](double cash) { return merchants::trade::away_room(world, state, home, cash); },
            [&](const merchants::round::Terms& t, const merchants::round::Round& r) {
              return merchants::round::first_trip(world, state, derived, prep, home, t, r);
            },
            [](const merchants::round::Round& r, const search::Trip& trip) {
              return merchants::round::taken(r, trip);
            }};
        const merchants::Tallies added = steps::search_trips(terms, round, budget, min_venture, ops);
        for (std::size_t i = 0; i < added.size(); ++i) rows.tallies[i] += added[i];
        steps::close(round);
      }
    }
  }

  if (world.border && !state.border.traders.empty()) {
    for (std::size_t i = 0; i < state.border.traders.size(); ++i) {
      if (!steps::may_set_out(*world.border, state.border, state.border.traders[i])) continue;
      const auto plan = border::traders::trader_plan(world, state, derived, i, true);
      if (!plan) continue;
      // The journey the plan set the trader out on holds its round.
      std::optional<border::TraderRound>& held = state.border.traders[i].round;
      if (!held) held.emplace();
      border::TraderRound& journey = *held;
      border::traders::rounds::remember(journey, plan->market, state.day, plan->trip);
      if (!journey.round.stops.empty()) journey.round.stops.front().flag = 0;
    }
  }

  derived.records = {};
  derived.search = {};
}

}  // namespace sim
