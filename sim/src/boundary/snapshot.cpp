// The snapshot of the open game: the picture the host draws after every step.
#include "boundary/snapshot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "boundary/dispatch.hpp"
#include "boundary/game.hpp"
#include "boundary/house_record.hpp"
#include "boundary/nums.hpp"
#include "boundary/quests.hpp"
#include "boundary/views.hpp"
#include "boundary/wire/order.hpp"
#include "debts.hpp"
#include "debts/vault.hpp"
#include "events.hpp"
#include "events/engine.hpp"
#include "events/view.hpp"
#include "firm.hpp"
#include "house.hpp"
#include "household.hpp"
#include "household/keeper.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "missions.hpp"
#include "missions/view.hpp"
#include "polities/resident.hpp"
#include "population.hpp"
#include "../requests.hpp"  // the requests in a dearth, not the named requests
#include "sea/storms.hpp"
#include "situations.hpp"
#include "situations/view.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary {

namespace snapshot_detail {

using boost::json::array;
using boost::json::object;
using boost::json::value;

value num(double x) {
  if (!std::isfinite(x)) return nullptr;
  return x;
}

// The largest gap by magnitude, the first of equals; 0 when the books balance.
std::int64_t widest_gap(const std::vector<std::int64_t>& gaps) {
  auto size = [](std::int64_t g) {
    return g < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(g) : static_cast<std::uint64_t>(g);
  };
  std::int64_t widest = 0;
  for (const std::int64_t g : gaps)
    if (size(g) > size(widest)) widest = g;
  return widest;
}

snapshot::Position position_of(const state::State& state, const sim::house::Convoy& c) {
  if (sea::storms::sheltered(state, c.id)) {
    const auto it = state.sea.shelters.find(c.id);
    if (it != state.sea.shelters.end()) return snapshot::AtMarket{it->second.port};
  }
  if (!c.travel) return snapshot::AtMarket{c.at};
  const movement::Trip& t = *c.travel;
  const double progress = std::clamp(1.0 - t.days_left / t.leg_days, 0.0, 1.0);
  return snapshot::OnRoad{t.leg == 0 ? t.from : c.at, t.edge, progress};
}

object choice_json(const events::engine::ChoiceNote& n) {
  object o;
  o["coin"] = num(n.coin);
  o["standing"] = num(n.standing);
  o["chance"] = num(n.chance);
  o["later"] = num(n.later);
  o["outlay"] = num(n.outlay);
  o["available"] = n.available;
  o["instructionZh"] = n.instruction_zh;
  return o;
}

// The calendar's lengths as whole days, never below one so that the search ends.
std::int64_t whole_days(double x) {
  if (!std::isfinite(x) || x < 1) return 1;
  return static_cast<std::int64_t>(std::min(x, 1e9));
}

value next_exam(const world::World& world, std::int32_t today) {
  static constexpr const char* kStages[] = {"prefectural", "departmental", "palace"};
  const std::int64_t month = whole_days(world.settings.settings.days_per_month);
  const std::int64_t year = whole_days(world.settings.settings.days_per_year);
  const std::int64_t end = std::int64_t{today} + 4 * year;
  const std::int64_t t = today;
  std::int64_t day = (t >= 0 ? (t + month - 1) / month : -((-t) / month)) * month;
  for (; day < end; day += month) {
    const std::uint8_t stage = household::exam_stage(world, static_cast<std::int32_t>(day));
    if (stage < 3) return object{{"stage", kStages[stage]}, {"day", day}};
  }
  return object{{"stage", "prefectural"}, {"day", today}};
}

array people_list(const std::vector<double>& list) {
  array a;
  a.reserve(list.size());
  for (const double x : list) a.push_back(num(x));
  return a;
}

}  // namespace snapshot_detail

boost::json::value Game::snapshot() {
  namespace d = snapshot_detail;
  using boost::json::array;
  using boost::json::object;
  using boost::json::value;
  const world::World& world = sim.world;
  state::State& state = sim.state;
  derived::Derived& derived = sim.derived;
  const std::optional<ids::HouseIx> player = sim::house::player_house(state);
  const std::int32_t today = state.day;

  nums::refill(world, state, derived, player, nums);

  const std::int64_t gap = d::widest_gap(ledger::gaps(state));
  if (gap != 0 && !ledger_gap_reported) {
    ledger_gap_reported = true;
    if (player) sim::house::message(state, *player, fmt::format("ledger gap {}", gap));
  }

  // Everything built from the player's side comes before the first key is written.
  const std::vector<events::PendingRef> pending = events::pending(state);
  object convoy_pos;
  array pending_list;
  object choice_notes;
  value player_record = nullptr;
  value systems = nullptr;
  array marriageable;
  array proposals;
  value nanjing = nullptr;
  if (player) {
    const sim::house::House& h = state.houses[*player];
    for (const sim::house::Convoy& c : h.convoys)
      convoy_pos[fmt::format("{}-c{}", h.id, c.id)] =
          snapshot::position_json(d::position_of(state, c));
    const auto keeper = household::keeper::keeper(world, state, *player);
    for (const events::PendingRef& e : pending) {
      if (e.house != *player) continue;
      pending_list.push_back(events::view::pending_ts(world, state, e));
      auto notes = events::engine::choice_notes(world, state, derived, *player, e);
      if (!notes) continue;
      array choices;
      for (const auto& n : notes->notes) choices.emplace_back(d::choice_json(n));
      value advisor = nullptr;
      if (keeper && events::view::of_households(world, state, e))
        advisor = value(household::keeper::name_of(state, *player, keeper->man));
      choice_notes[fmt::format("e{}", e.id)] =
          object{{"auto", notes->pick}, {"choices", std::move(choices)}, {"advisor", advisor}};
    }
    for (const auto& k : h.kin)
      if (!household::unmarriageable(world, state, *player, k.id))
        marriageable.emplace_back(firm::man_tag(state, *player, k.id));
    for (const household::Proposal& p : household::proposals(state)) {
      const household::Home mine{household::home::Great{*player}};
      if (p.from == mine || p.to == mine) proposals.emplace_back(snapshot::proposal_json(state, p));
    }
    if (const auto purse = polities::resident::local_towns(world, state, *player)) {
      const auto district = polities::resident::district(world, h.seat);
      if (district && district->polity == "liao") {
        const std::int64_t coin =
            purse->i() < state.holders.coin.size() ? state.holders.coin[purse->i()] : 0;
        const double dowry = std::max(
            0.0, std::min(polities::resident::marriage_dowry(world), static_cast<double>(coin)));
        nanjing = object{{"brideDowry", d::num(dowry)}};
      }
    }
    systems = object{{"state", views::state_parts(world, state, derived, *player)},
                     {"house", views::house_parts(world, state, derived, *player)}};
    player_record = house_record::house_json(world, state, derived, player->v, false);
    if (!player_record.is_object()) player_record = object{};
    object& record = player_record.as_object();
    if (!record.contains("reckoning") || !record["reckoning"].is_object())
      record["reckoning"] = object{};
    array planned;
    planned.reserve(nums.planned.size());
    for (const auto& p : nums.planned) planned.push_back(p ? d::num(*p) : value(nullptr));
    record["reckoning"].as_object()["planned"] = std::move(planned);
  }
  const bool schooled = !player || household::corvan_education(world, state, *player);

  object o;
  o.reserve(32);
  o["day"] = today;
  o["shichen"] = state.hour;
  o["datedDay"] = state.ending.free_play != 0 && state.ending.going_on == 0 ? 0 : today;
  o["seed"] = state.seed;
  o["rolls"] = wire::rolls(state.rolls);
  o["rollOnLoad"] = requests::rolls_on_load(state.save_mode);
  o["saveMode"] = requests::base_name(state.save_mode);
  const std::optional<ids::HouseIx> decider = situations::awaiting(world, state);
  const bool missions_wait = missions::awaiting(world, state);
  if (player) {
    o["awaiting"] = !pending_list.empty() || situations::waiting(world, state, *player) ||
                    missions_wait;
    o["waitingOnAgent"] =
        std::any_of(pending.begin(), pending.end(),
                    [&](const events::PendingRef& e) { return e.house != *player; }) ||
        (decider && *decider != *player);
  } else {
    o["awaiting"] = missions_wait;
    o["waitingOnAgent"] = !pending.empty() || decider.has_value();
  }
  array agents;
  for (const sim::house::House& h : state.houses.list) {
    if (!h.agent || h.agent->empty()) continue;
    agents.emplace_back(object{{"house", h.id},
                               {"name", h.name},
                               {"systems", wire::systems_json(*h.agent)}});
  }
  o["agents"] = std::move(agents);
  o["player"] = std::move(player_record);
  if (player) {
    const sim::house::House& h = state.houses[*player];
    const double wealth = sim::house::wealth(world, state, *player).wealth;
    o["wealth"] = std::isfinite(wealth) ? value(js::round_wen(wealth)) : value(nullptr);
    const double limit = debts::vault::limit_at(world, state, derived, *player, h.seat);
    o["creditLimit"] = std::isfinite(limit) ? value(js::round_wen(std::floor(limit))) : value(nullptr);
    o["credit"] = debts::view(world, state, derived, *player);
  } else {
    o["wealth"] = 0;
    o["creditLimit"] = 0;
    o["credit"] = nullptr;
  }
  o["convoyPos"] = std::move(convoy_pos);
  o["pending"] = std::move(pending_list);
  if (player) {
    o["situations"] = situations::view::for_house(world, state, *player);
    o["situationWaiting"] = situations::waiting(world, state, *player);
    auto mission = missions::view::view(world, state, *player);
    o["mission"] = mission ? std::move(*mission) : value(nullptr);
    o["quests"] = quests::view(world, state, player->v);
  } else {
    o["situations"] = array{};
    o["situationWaiting"] = false;
    o["mission"] = nullptr;
    o["quests"] = nullptr;
  }
  o["choiceNotes"] = std::move(choice_notes);
  array contracts;
  if (player)
    for (const events::Contract& c : state.events.contracts)
      if (c.house == *player) contracts.push_back(events::view::contract_ts(world, state, c));
  o["contracts"] = std::move(contracts);
  o["requests"] = player ? sim::requests::view(world, state, *player) : value(nullptr);
  o["results"] = array(results.begin(), results.end());
  o["ledgerGap"] = gap;
  object household;
  household["nextExam"] = schooled ? d::next_exam(world, today) : value(nullptr);
  household["catchOpen"] = schooled && household::catch_window_open(world, today);
  household["proposals"] = std::move(proposals);
  household["marriageableIds"] = std::move(marriageable);
  household["nanjingMarriage"] = std::move(nanjing);
  o["household"] = std::move(household);
  const sim::house::House* ph = player ? &state.houses[*player] : nullptr;
  if (ph && ph->ended)
    o["gameOver"] = object{{"day", ph->ended->day}, {"reason", ph->ended->reason}};
  else
    o["gameOver"] = nullptr;
  o["systems"] = std::move(systems);
  o["state"] = snapshot::state_json(world, state, derived, player);
  const population::PeopleView people = population::people_view(world, state);
  o["people"] = object{{"now", d::people_list(people.now)},
                       {"growth", d::people_list(people.growth)},
                       {"hunger", d::people_list(people.hunger)},
                       {"births", d::people_list(people.births)},
                       {"deaths", d::people_list(people.deaths)},
                       {"movedIn", d::people_list(people.moved_in)},
                       {"movedOut", d::people_list(people.moved_out)},
                       {"refugeesIn", d::people_list(people.refugees_in)},
                       {"months", d::people_list(people.months)},
                       {"flows", d::people_list(people.flows)}};
  o["appended"] = snapshot::appended_json(world);
  o["dims"] = object{{"markets", world.first_county() + world.county_count},
                     {"goods", world.goods.size()},
                     {"edges", world.routes.size()}};
  return o;
}

}  // namespace sim::boundary
