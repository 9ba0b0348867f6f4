#include "boundary/quests.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core/result.hpp"
#include "debts/guarantee.hpp"
#include "events/contract_terms.hpp"
#include "events/view.hpp"
#include "firm.hpp"
#include "firm/placements.hpp"
#include "house_rec.hpp"
#include "letters/house_loans.hpp"
#include "merchants/household_name.hpp"
#include "missions/aim_result.hpp"
#include "missions/quest_plan.hpp"
#include "missions/taken.hpp"
#include "people/loans_made.hpp"
#include "people/persons.hpp"
#include "shiyi/view.hpp"
#include "situations/view.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary::quests {

namespace quests_form {

namespace bj = boost::json;

bj::value number(double x) { return std::isfinite(x) ? bj::value(x) : bj::value(nullptr); }

bj::value qty(ids::Qty q) {
  return number(static_cast<double>(q) / static_cast<double>(ids::kUnit));
}

bj::value text(std::string_view s) { return bj::value(bj::string_view(s.data(), s.size())); }

bj::value town(const world::World& world, ids::Mkt m) {
  if (m.i() >= world.all_markets) fatal("a quest names a market outside the world's markets");
  return text(world.place_id(m));
}

const std::string& good_id(const world::World& world, ids::Good g) {
  if (g.i() >= world.goods.size()) fatal("a quest names a good outside the goods table");
  return world.goods[g.i()].id;
}

const std::string& house_name(const state::State& state, ids::HouseIx h) {
  return state.houses[h].name;
}

void add(bj::array& rows, std::string_view kind, std::optional<std::string_view> sheet,
         std::optional<std::int32_t> day, bj::object details) {
  rows.push_back(row(kind, sheet, day.has_value(), day.value_or(0), std::move(details)));
}

bj::object as_object(bj::value v) {
  if (v.is_object()) return std::move(v.as_object());
  return {};
}

bj::value member_or_null(const bj::value& v, std::string_view key) {
  if (const auto* o = v.if_object())
    if (const auto* m = o->if_contains(key)) return *m;
  return nullptr;
}

// ---- aims ----

bool aims_open(const state::State& state, const sim::house::House& house,
               const std::optional<missions::taken::AimRun>& run) {
  if (!house.is_player || house.ended) return false;
  if (state.ending.ended_on || state.ending.free_play != 0) return false;
  return !run || run->has_outcome;
}

bj::array aims(const world::World& world, const state::State& state, ids::HouseIx h,
               const sim::house::House& house, const std::optional<missions::taken::AimRun>& run) {
  namespace t = missions::taken;
  bj::array out;
  if (!aims_open(state, house, run)) return out;
  const auto heirs = t::heirs(state, h);
  out.reserve(world.missions.size());
  for (std::size_t a = 0; a < world.missions.size(); ++a) {
    const auto lack = t::lacks(world, state, h, a, heirs.size());
    bj::object o;
    o.reserve(6);
    o.emplace("id", world.missions[a].id);
    const auto [zh, en] = t::title(world, a);
    bj::object title;
    title.reserve(2);
    title.emplace("zh", zh);
    title.emplace("en", en);
    o.emplace("title", std::move(title));
    o.emplace("available", !lack.has_value());
    o.emplace("lack", lack ? text(*lack) : bj::value(nullptr));
    const auto why = lack ? t::reason(*lack) : std::nullopt;
    o.emplace("reason", why ? text(*why) : bj::value(nullptr));
    bj::array listed;
    if (t::wants_heir(world, a)) {
      for (const std::uint32_t kin : heirs) {
        const auto it = std::find_if(house.kin.begin(), house.kin.end(),
                                     [&](const auto& k) { return k.id == kin; });
        if (it == house.kin.end()) continue;
        bj::object heir;
        heir.reserve(3);
        heir.emplace("id", firm::man_tag(state, h, kin));
        heir.emplace("name", it->name);
        heir.emplace("age", it->age);
        listed.push_back(std::move(heir));
      }
    }
    o.emplace("heirs", std::move(listed));
    out.push_back(std::move(o));
  }
  return out;
}

bj::array closed_aims(const world::World& world, const state::State& state, ids::HouseIx h,
                      const std::optional<missions::taken::AimRun>& run) {
  bj::array out;
  const auto take = [&](const missions::taken::AimRun& r) {
    if (r.house != h || !r.has_outcome) return;
    if (auto result = missions::view::result(world, r)) out.push_back(std::move(*result));
  };
  if (run) take(*run);
  const auto closed = missions::taken::closed_runs(state);
  for (auto it = closed.rbegin(); it != closed.rend(); ++it) take(*it);
  return out;
}

// ---- promises ----

void contracts(const world::World& world, const state::State& state, ids::HouseIx h,
               bj::array& rows) {
  const auto& s = world.settings;
  for (const events::Contract& c : state.events.contracts) {
    if (c.house != h || c.state != 0) continue;
    bj::object d = as_object(events::view::contract_ts(world, state, c));
    d["town"] = town(world, c.market);
    d["delivered"] = qty(c.delivered + state.handling.awaiting_delivery(c.id));
    const bool chama = events::kind_of(c) == std::optional<std::string_view>("chama");
    d["missedStanding"] =
        number(chama ? s.border.chama.missed_standing : s.settings.contracts.missed_standing);
    if (!chama) {
      d["regardOnDone"] = number(s.people.regard.delivered);
      d["regardOnMiss"] = number(s.people.regard.missed);
    }
    d["pledgeAtRisk"] = events::pledged(c);
    if (c.giver) {
      d["counterparty"] = person(world, state, *c.giver);
      if (events::kept_as_sale(c)) {
        // The erase swaps the last member into the gap; the sale reads at the end.
        bj::value delivered = std::move(d["delivered"]);
        d.erase("delivered");
        d["sold"] = std::move(delivered);
      }
    }
    add(rows, "contract", "finance", c.due, std::move(d));
  }
}

void vault_loans(const sim::house::House& house, bj::array& rows) {
  for (const sim::house::Loan& l : house.loans) {
    if (l.status == sim::house::LoanStatus::Repaid) continue;
    bj::object d;
    d.reserve(3);
    d.emplace("id", fmt::format("{}-l{}", house.id, l.id));
    d.emplace("principal", l.principal);
    d.emplace("amount", l.balance + l.interest_owed);
    add(rows, "vaultLoan", "finance", l.due_day, std::move(d));
  }
}

void bureau_loans(const world::World& world, const state::State& state, ids::HouseIx h,
                  bj::array& rows) {
  for (const shiyi::Loan& l : shiyi::loans_of(state, h)) {
    bj::object d = as_object(shiyi::view::loan_json(state, h, l, world));
    d["town"] = town(world, l.market);
    d["amount"] = l.balance + l.interest_owed;
    add(rows, "bureauLoan", "finance", l.due, std::move(d));
  }
}

std::string lender_name(const state::State& state, const letters::Loan& l) {
  if (l.lender_house) return house_name(state, *l.lender_house);
  return merchants::household::name(state, l.lender_household);
}

void letter_loans(const world::World& world, const state::State& state, ids::HouseIx h,
                  bj::array& rows) {
  for (const letters::Loan& l : letters::loans(state)) {
    if (l.borrower != std::optional<ids::HouseIx>(h)) continue;
    if (l.status != 0 && l.status != 1) continue;  // repaid and void loans are done with
    bj::object d = as_object(letters::loan_ts(state, l));
    d["counterparty"] = lender_name(state, l);
    d["amount"] = letters::loan_balance(world, l, state.day);
    add(rows, "houseLoan", "letters", l.due, std::move(d));
  }
}

void placements(const world::World& world, const state::State& state, ids::HouseIx h,
                bj::array& rows) {
  for (const firm::Placement& p : firm::placements(state)) {
    if (p.holder != std::optional<ids::HouseIx>(h) || p.amount <= 0) continue;
    bj::object d;
    d.reserve(8);
    d.emplace("id", fmt::format("pc{}", p.number));
    d.emplace("town", town(world, p.market));
    d.emplace("amount", p.amount);
    d.emplace("principal", p.principal);
    d.emplace("rate", number(p.rate));
    d.emplace("share", p.share ? number(*p.share) : bj::value(nullptr));
    d.emplace("defaulted", p.defaulted);
    d.emplace("counterparty", p.placer ? text(*p.placer) : bj::value(nullptr));
    add(rows, "placement", "finance", p.due, std::move(d));
  }
}

void guarantees(const state::State& state, ids::HouseIx h, bj::array& rows) {
  for (const debts::guarantee::Guarantee& g : debts::guarantee::guarantees(state)) {
    if (g.guarantor != h) continue;
    bj::object d = as_object(debts::guarantee::view_of(state, g));
    if (state.day > g.end) {
      // Past its end a guarantee shows only while it still holds something.
      const auto* held = d.if_contains("held");
      const bool holds = held && ((held->is_int64() && held->as_int64() > 0) ||
                                  (held->is_uint64() && held->as_uint64() > 0));
      if (!holds) continue;
    }
    const sim::house::House& borrower = state.houses[g.borrower];
    d["counterparty"] = borrower.name;
    std::optional<std::int32_t> day;
    for (const sim::house::Loan& l : borrower.loans)
      if (l.status == sim::house::LoanStatus::Current &&
          std::find(g.loans.begin(), g.loans.end(), l.id) != g.loans.end())
        day = std::max(day.value_or(l.due_day), l.due_day);
    add(rows, "guarantee", "finance", day.value_or(g.end), std::move(d));
  }
}

void trips(const world::World& world, const state::State& state, ids::HouseIx h,
           bj::array& rows) {
  for (const letters::Trip& t : letters::trips(state)) {
    const bool leads = t.leader == h;
    if (!leads && t.partner_house != std::optional<ids::HouseIx>(h)) continue;
    const bool under_way = t.status == 0 || t.status == 1;
    if (!under_way && t.owed <= 0) continue;
    bj::object d = as_object(letters::trip_ts(world, state, t));
    std::string other;
    if (!leads) other = house_name(state, t.leader);
    else if (t.partner_house) other = house_name(state, *t.partner_house);
    else other = merchants::household::name(state, t.partner_household);
    d["counterparty"] = other;
    d["town"] = town(world, t.market);
    add(rows, "sharedTrip", "letters", t.due, std::move(d));
  }
}

// ---- open ----

void situation_actions(const world::World& world, const state::State& state, ids::HouseIx h,
                       bj::array& rows) {
  for (const bj::value& s : situations::view::for_house(world, state, h)) {
    const bj::value actions = member_or_null(s, "actions");
    if (!actions.is_array()) continue;
    const bj::value phase_id = member_or_null(s, "phase");
    bj::value phase = nullptr;
    if (const bj::value phases = member_or_null(s, "phases"); phases.is_array())
      for (const bj::value& p : phases.as_array())
        if (member_or_null(p, "id") == phase_id) {
          phase = member_or_null(p, "name");
          break;
        }
    for (const bj::value& a : actions.as_array()) {
      bj::object d;
      d.reserve(6);
      d.emplace("id", member_or_null(a, "id"));
      d.emplace("situation", member_or_null(s, "id"));
      d.emplace("title", member_or_null(s, "title"));
      d.emplace("phase", phase);
      d.emplace("label", member_or_null(a, "label"));
      d.emplace("cost", member_or_null(a, "cost"));
      add(rows, "situationAction", "situations", std::nullopt, std::move(d));
    }
  }
}

// ---- granted ----

void person_loans(const world::World& world, const state::State& state, ids::HouseIx h,
                  bj::array& rows) {
  for (const people::loans::PersonLoan& l : people::loans::made_by(state, h)) {
    bj::object d;
    d.reserve(6);
    d.emplace("id", l.number);
    d.emplace("person", l.person);
    d.emplace("counterparty", person(world, state, l.person));
    d.emplace("town", town(world, l.market));
    d.emplace("amount", l.amount);
    d.emplace("lentDay", l.lent);
    add(rows, "personLoan", std::nullopt, l.due, std::move(d));
  }
}

void kinsman_hires(const world::World& world, const state::State& state, ids::HouseIx h,
                   const sim::house::House& house, bj::array& rows) {
  for (const people::loans::KinsmanHire& line : people::loans::kinsman_hires(state, h)) {
    if (line.end <= state.day) continue;
    const auto hand = firm::hand_of(state, h, line.hand);
    if (!hand) continue;
    bj::object d;
    d.reserve(6);
    d.emplace("id", fmt::format("{}-h{}", house.id, hand->number));
    d.emplace("name", hand->name);
    d.emplace("person", line.person);
    d.emplace("counterparty", person(world, state, line.person));
    d.emplace("town", town(world, hand->market));
    d.emplace("wage", hand->wage);
    add(rows, "kinsmanHire", std::nullopt, hand->until, std::move(d));
  }
}

// ---- past ----

constexpr std::string_view kOutcomes[] = {"kept", "broken", "lapsed"};

bj::array past(const world::World& world, const state::State& state, ids::HouseIx h,
               const sim::house::House& house) {
  bj::array rows;
  const auto& closed = state.requests.past;
  for (auto it = closed.rbegin(); it != closed.rend(); ++it) {
    const sim::requests::Past& p = *it;
    if (p.house != h) continue;
    bj::object d;
    d.reserve(8);
    d.emplace("id", fmt::format("{}-k{}", house.id, p.id));
    d.emplace("counterparty", person(world, state, p.key));
    d.emplace("town", town(world, p.market));
    d.emplace("good", good_id(world, p.good));
    d.emplace("qty", qty(p.wanted));
    d.emplace("dueDay", p.due);
    d.emplace("status", p.outcome < 3 ? text(kOutcomes[p.outcome]) : bj::value(nullptr));
    // The closed record keeps no mark of a sale, so what was handed over reads as delivered.
    d.emplace("delivered", qty(p.delivered));
    add(rows, "request", "finance", p.closed, std::move(d));
  }
  return rows;
}

}  // namespace quests_form

boost::json::object row(std::string_view kind, std::optional<std::string_view> sheet,
                        bool has_day, std::int32_t day, boost::json::object details) {
  namespace bj = boost::json;
  bj::object o;
  o.reserve(4);
  o.emplace("kind", quests_form::text(kind));
  o.emplace("sheet", sheet ? quests_form::text(*sheet) : bj::value(nullptr));
  o.emplace("day", has_day ? bj::value(day) : bj::value(nullptr));
  o.emplace("details", std::move(details));
  return o;
}

void sort_by_day(boost::json::array& rows) {
  // (has a day, above every signed day, the day): a row without an integer day sorts first.
  struct Key {
    bool dated = false;
    bool huge = false;
    std::int64_t day = 0;
    bool operator<(const Key& o) const {
      if (dated != o.dated) return !dated;
      if (huge != o.huge) return !huge;
      return day < o.day;
    }
  };
  const auto key = [](const boost::json::value& r) {
    const auto* o = r.if_object();
    const auto* d = o ? o->if_contains("day") : nullptr;
    if (!d) return Key{};
    if (d->is_int64()) return Key{true, false, d->get_int64()};
    if (d->is_uint64()) {
      const std::uint64_t u = d->get_uint64();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return Key{true, false, static_cast<std::int64_t>(u)};
      return Key{true, true, 0};
    }
    return Key{};
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const boost::json::value& a, const boost::json::value& b) {
                     return key(a) < key(b);
                   });
}

std::string person(const world::World& world, const state::State& state, std::string_view key) {
  if (auto p = people::person_of(world, state, key)) return std::move(p->name);
  return std::string(key);
}

boost::json::value view(const world::World& world, const state::State& state, std::uint16_t house) {
  namespace bj = boost::json;
  namespace f = quests_form;
  const ids::HouseIx h{house};
  const sim::house::House& rec = state.houses[h];  // stops the process past the last house
  const auto run = missions::taken::current_run(state);

  bj::object out;
  out.reserve(8);
  out.emplace("aims", f::aims(world, state, h, rec, run));
  out.emplace("closedAims", f::closed_aims(world, state, h, run));
  out.emplace("canLayDownAim", run && run->house == h && !run->has_outcome);
  auto plan = missions::quest_plan::view(world, state, h);
  out.emplace("plan", plan ? std::move(*plan) : bj::value(nullptr));

  bj::array promises;
  f::contracts(world, state, h, promises);
  f::vault_loans(rec, promises);
  f::bureau_loans(world, state, h, promises);
  f::letter_loans(world, state, h, promises);
  f::placements(world, state, h, promises);
  f::guarantees(state, h, promises);
  f::trips(world, state, h, promises);
  sort_by_day(promises);
  out.emplace("promises", std::move(promises));

  // The court's offers keep no closing day yet, so no held offer can be weighed. The
  // situation actions come after the held offers, unsorted.
  bj::array open;
  f::situation_actions(world, state, h, open);
  out.emplace("open", std::move(open));

  bj::array granted;
  f::person_loans(world, state, h, granted);
  sort_by_day(granted);
  f::kinsman_hires(world, state, h, rec, granted);
  out.emplace("granted", std::move(granted));

  out.emplace("past", f::past(world, state, h, rec));
  return out;
}

}  // namespace sim::boundary::quests
