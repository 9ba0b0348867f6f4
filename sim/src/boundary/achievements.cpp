#include "boundary/achievements.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "agency.hpp"
#include "border.hpp"
#include "boundary/game.hpp"
#include "ending_rec.hpp"
#include "ending/world_rec.hpp"
#include "events.hpp"
#include "events/contract_rec.hpp"
#include "court.hpp"
#include "guilds/registrations.hpp"
#include "history/news.hpp"
// Angle brackets: beside this file, "house.hpp" is the boundary's own house view.
#include <house.hpp>
#include "house_rec.hpp"
#include "household.hpp"
#include "household/family.hpp"
#include "letters.hpp"
#include "missions.hpp"
#include "missions/data_rec.hpp"
#include "pawn.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary {

namespace achievements {

namespace rows {

bool sold_at(const sim::house::House& h, ids::Mkt m) {
  const auto it = h.books.markets.find(m);
  return it != h.books.markets.end() && it->second.sales > 0;
}

bool sold_anywhere(const sim::house::House& h) {
  return std::any_of(h.books.markets.begin(), h.books.markets.end(),
                     [](const auto& entry) { return entry.second.sales > 0; });
}

bool sold_in_area(const world::World& world, const sim::house::House& h, std::string_view area) {
  for (const auto& [m, trade] : h.books.markets) {
    if (trade.sales <= 0 || m.i() >= world.area_of_market.size()) continue;
    const std::size_t a = world.area_of_market[m.i()].i();
    if (a < world.area_ids.size() && world.area_ids[a] == area) return true;
  }
  return false;
}

// The markets of the foreign states the sea world lists, in its order.
std::vector<std::size_t> sea_states(const world::World& world) {
  std::vector<std::size_t> out;
  if (!world.sea) return out;
  for (const std::uint32_t p : world.sea->sea_places)
    if (p < world.foreign.size()) out.push_back(p);
  return out;
}

bool awards(const world::ForeignInfo& f, std::string_view code) {
  const auto* o = f.file.if_object();
  if (!o) return false;
  const auto* v = o->if_contains("achievement");
  return v && v->is_string() && v->get_string() == code;
}

// The day the entry of the history fired, when it has.
std::optional<std::int32_t> fired(const world::World& world, const state::State& state,
                                  std::string_view id, bool& named) {
  const auto entry = history::news::entry(world, id);
  named = entry.has_value();
  if (!entry || *entry >= state.history.fired_on.size()) return std::nullopt;
  return state.history.fired_on[*entry];
}

bool south_in_time(const world::World& world, const state::State& state,
                   std::optional<ids::Mkt> before, ids::Mkt now) {
  if (!before) return false;
  const auto was = world.ending.region_of(*before);
  if (!was || *was > ending::kHalf) return false;
  const auto is = world.ending.region_of(now);
  if (is && *is != ending::kSouth) return false;
  bool named = false;
  const auto alliance = fired(world, state, "alliance_with_jin", named);
  if (!alliance || !(*alliance < state.day - 1)) return false;
  const auto invasion = fired(world, state, "jin_invades", named);
  return !named || !invasion;
}

// Whether the house stayed merchants when a branch took the gentry standing offered.
bool merchants_still(const world::World& world, const state::State& state, ids::HouseIx house,
                     std::int32_t reckoned) {
  const auto family = household::family::record(state, house);
  if (!family || family->gentry_since || family->took_gentry == 0 || family->branch_took == 0)
    return false;
  if (state.ending.going_on == 0) return true;
  if (family->ever_gentry != 0) return false;
  const auto offer = household::family::gentry_event(world);
  if (!offer || !events::defined(world, *offer)) return false;
  const auto answer = events::answer_of(state, house, *offer);
  return answer && answer->choice == 1 && answer->day <= reckoned;
}

}  // namespace rows

void evaluate(const world::World& world, const state::State& state, Achievements& record) {
  const auto player = sim::house::player_house(state);
  if (!player) return;
  const ids::HouseIx hx = *player;
  const sim::house::House& h = state.houses[hx];
  auto earn = [&](const char* code, bool holds) {
    if (holds && record.earned.insert(code).second) record.unreported.emplace_back(code);
  };
  const std::optional<ending::HouseRecord>* noted =
      hx.i() < state.ending.records.size() ? &state.ending.records[hx.i()] : nullptr;

  earn("FIRST_SALE", rows::sold_anywhere(h));
  earn("STANDING_ROUTE", std::any_of(h.convoys.begin(), h.convoys.end(), [](const sim::house::Convoy& c) {
         return c.standing && c.standing->loops != 0;
       }));
  const auto& capital = world.capital;
  earn("TO_THE_CAPITAL", capital && rows::sold_at(h, *capital));
  earn("INTO_SICHUAN", rows::sold_in_area(world, h, "iron"));
  earn("WAREHOUSE", !h.warehouses.empty());
  earn("WORKSHOP", !h.workshops.empty());
  earn("PAWNSHOP", !pawn::shops_of(state, hx).empty());
  bool state_contract = false, tea = false;
  for (const events::Contract& c : state.events.contracts) {
    if (c.house != hx || c.state != 1) continue;  // 1: delivered, the contract done
    const auto kind = events::contract_kind(c);
    if (!kind) continue;
    if (*kind == "chama") tea = true;
    if (*kind == "hedi" || *kind == "hemai" || *kind == "escort") state_contract = true;
  }
  earn("STATE_CONTRACT", state_contract);
  earn("TEA_FOR_HORSES", tea);
  earn("BORDER_MARKET", border::last_trade_day(state, hx).has_value());
  const std::vector<std::size_t> sea = rows::sea_states(world);
  auto sold_state = [&](std::size_t f) { return rows::sold_at(h, world.foreign[f].market); };
  earn("VOYAGE_ABROAD", std::any_of(sea.begin(), sea.end(), sold_state));
  earn("TO_DASHI", std::any_of(sea.begin(), sea.end(), [&](std::size_t f) {
         return rows::awards(world.foreign[f], "TO_DASHI") && sold_state(f);
       }));
  earn("EVERY_FOREIGN_MARKET", world.sea && world.sea->sea_places.size() == 6 &&
                                   sea.size() == 6 && std::all_of(sea.begin(), sea.end(), sold_state));
  earn("GUILD", !guilds::registrations(world, state, hx).empty());
  earn("GUILD_HEAD", noted && *noted && !(*noted)->guilds.empty());
  const auto lineage = household::lineage(state, hx);
  earn("JUREN", lineage && lineage->juren >= 1);
  earn("JINSHI", lineage && lineage->jinshi >= 1);
  earn("SECOND_JINSHI", lineage && lineage->jinshi >= 2);
  const auto alliances = household::alliances(state, hx);
  earn("CAUGHT_BELOW_THE_LIST", std::any_of(alliances.begin(), alliances.end(),
                                            [](const household::Alliance& a) { return a.partner == 1; }));
  earn("MARRIED_INTO_OFFICE", std::any_of(alliances.begin(), alliances.end(), [](const household::Alliance& a) {
         return a.partner == 0 && a.family == 2;
       }));
  const auto family = household::family::record(state, hx);
  earn("CLAN_BRIDE", family && family->clan_bride.has_value());
  earn("THIRD_HEAD", noted && *noted && (*noted)->heads.size() >= 3);
  earn("GENTRY", family && (family->gentry_since.has_value() || family->ever_gentry != 0));

  std::string award;
  for (const missions::RunView& run : missions::runs(state)) {
    if (run.house != hx || run.closed || !run.met) continue;
    const auto it = std::find_if(world.missions.begin(), world.missions.end(),
                                 [&](const missions::data::Plan& p) { return p.id == run.mission; });
    if (it != world.missions.end()) award = missions::award_of(*it);
    break;
  }
  for (const char* code : {"INTO_OFFICE", "HOUSE_HANDED_ON", "FRONTIER_PURCHASE",
                           "COUNCILLORS_GATE", "COUNCILLORS_GATE_1080"})
    earn(code, award == code);

  const auto audits = agency::audits(state, hx);
  earn("AUDIT", audits && std::any_of(audits->begin(), audits->end(), [](std::int64_t a) { return a > 0; }));
  const auto ventures = letters::ventures(state);
  earn("PARTNERSHIP", std::any_of(ventures.begin(), ventures.end(), [&](const letters::Venture& v) {
         return v.completed && (v.operator_ == hx || v.partner == hx);
       }));

  const double level = court::price_level(state);
  const double worth = sim::house::wealth(world, state, hx).wealth / 1000.0 / (level > 0 ? level : 1.0);
  earn("WORTH_3000", worth >= 3000);
  earn("WORTH_30000", worth >= 30000);
  earn("WORTH_200000", worth >= 200000);
  earn("WORTH_MILLION", worth >= 1000000);

  const std::optional<ids::Mkt> before = record.last_seat;
  record.last_seat = h.seat;
  earn("SOUTH_IN_TIME", rows::south_in_time(world, state, before, h.seat));

  if (const auto& result = state.ending.result) {
    const auto score = std::find_if(result->houses.begin(), result->houses.end(),
                                    [&](const ending::HouseScore& s) { return s.house == hx; });
    if (score != result->houses.end() && !score->ended) {
      earn("THE_FALL", true);
      earn("FIRST_AMONG_HOUSES", score->rank == 1);
      const auto& titles = world.ending.titles;
      auto title = [&](std::string_view id) {
        return std::find_if(titles.begin(), titles.end(), [&](const ending::Title& t) { return t.id == id; });
      };
      const auto own = title(score->title);
      for (const auto& [id, code] : std::array<std::pair<const char*, const char*>, 4>{{
               {"zhongchan", "TITLE_ZHONGCHAN"},
               {"fuhu", "TITLE_FUHU"},
               {"mingjia", "TITLE_MINGJIA"},
               {"jushi", "TITLE_JUSHI"}}}) {
        const auto named = title(id);
        earn(code, own != titles.end() && named != titles.end() && own->min >= named->min);
      }
      earn("MERCHANTS_STILL", rows::merchants_still(world, state, hx, result->day));
    }
  }

  const auto& ending = state.ending;
  const double played = ending.ended_on ? static_cast<double>(state.day) -
                                              static_cast<double>(*ending.ended_on) - 1.0
                                        : static_cast<double>(state.day);
  earn("FREE_PLAY_TEN", ending.free_play != 0 && !h.ended &&
                            played >= 10.0 * world.settings.settings.days_per_year);
}

}  // namespace achievements

void Game::check_achievements() {
  if (achievements) achievements::evaluate(sim.world, sim.state, *achievements);
}

}  // namespace sim::boundary
