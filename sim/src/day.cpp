#include "day.hpp"

#include <algorithm>
#include <limits>
#include <string_view>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "belief.hpp"
#include "border_state.hpp"
#include "counties.hpp"
#include "court.hpp"
#include "day/road.hpp"
#include "day/turn.hpp"
#include "derived.hpp"
#include "events/engine.hpp"
#include "handling.hpp"
#include "history.hpp"
#include "house.hpp"
#include "house/buildings.hpp"
#include "house/convoys.hpp"
#include "household.hpp"
#include "household/upbringing.hpp"
#include "information.hpp"
#include "ledger.hpp"
#include "loans.hpp"
#include "mint/month.hpp"
#include "neutral.hpp"
#include "offices/remittance.hpp"
#include "people/capability.hpp"
#include "people/post/hours.hpp"
#include "premises/hold.hpp"
#include "production/draw.hpp"
#include "sea.hpp"
#include "sea/loans.hpp"
#include "sea/traders.hpp"
#include "state.hpp"
#include "vouchers.hpp"
#include "world.hpp"

namespace sim::day {
namespace {

using tables::DAY_PARTS;
using tables::DayPart;
using tables::HookSlot;
using tables::ModuleHooks;
using tables::PART_GROUPS;

// The last day whose every double-hour still has a clock value.
constexpr std::int32_t kLastDay = (std::numeric_limits<std::int32_t>::max() - 11) / 12;

constexpr bool due_every(std::int32_t day, std::int32_t period) {
  return day > 0 && day % period == 0;
}

std::size_t part_named(std::string_view name) {
  auto it = std::ranges::find_if(DAY_PARTS, [&](const DayPart& p) {
    return !p.runs_slot() && p.name == name;
  });
  if (it == DAY_PARTS.end()) fatal("every hour group starts at a day part of the table");
  return static_cast<std::size_t>(it - DAY_PARTS.begin());
}

void note_refugees(const state::State& state, derived::Derived& derived) {
  const auto& flags = state.history.today.war_flags;
  auto& refugees = derived.population.history;
  refugees.resize(flags.size());
  std::ranges::transform(flags, refugees.begin(),
                         [](std::uint8_t b) { return static_cast<std::uint8_t>((b & 4) != 0); });
}

// One call of a day part that calls other modules in a fixed order; a sink sees
// "{part} / {label}" after each.
struct Call {
  std::string_view label;
  tables::Fn fn;
};

Status run_calls(const world::World& world, state::State& state, derived::Derived& derived,
                 std::string_view part, std::span<const Call> calls) {
  for (const Call& c : calls) {
    SIM_CHECK(c.fn(world, state, derived));
    if (derived.call_sink) derived.call_sink(fmt::format("{} / {}", part, c.label));
  }
  return {};
}

constexpr Call kYearCalls[] = {
    {"shocks", production::draw::draw},
    {"sea year", sea::year_step},
};

constexpr Call kMonthOpening[] = {
    {"vault loans", loans::monthly_loans},
    {"households", household::month},
    {"practice", people::capability::month},
    {"houses", house::month_start},
    {"premises year", premises::hold::roll_year},
};

constexpr Call kMonthDividends[] = {
    {"dealers' dividends", court::dealers_month},
};

Status neutral_mint(const world::World& world, state::State& state, derived::Derived&) {
  neutral::mint_month(world, state);
  return {};
}

constexpr Call kMonthClosing[] = {
    {"court tax", court::collect_tax},
    {"vouchers", vouchers::month},
    {"neutral mint", neutral_mint},
    {"mint", mint::month},
    {"court bill", court::pay_bill},
    {"neutral state", neutral::state_month},
    {"beliefs", belief::month},
    {"sea loans", sea::loans::month},
    {"court record", court::record},
};

constexpr Call kConvoyCalls[] = {
    {"workshops", house::buildings::run_workshops},
    {"vault loans at term", loans::due_loans},
};

constexpr Call kForeignMarkets[] = {
    {"foreign markets", sea::traders::foreign_step},
    {"foreign traders", sea::traders::foreign_traders_step},
};

constexpr Call kForeignSales[] = {
    {"state sales", sea::state_sales_step},
};

// The contracts and border convoys of the working hours.
Status settle(const world::World& world, state::State& state, derived::Derived& derived) {
  SIM_CHECK(events::engine::settle_contracts(world, state, derived));
  return border_state::convoys_daily(world, state, derived);
}

// `old_hour` is the double-hour that just ended.
Status road_step(const world::World& world, state::State& state, derived::Derived& derived,
                 std::uint8_t old_hour) {
  handling::Emptied emptied = handling::progress(world, state);
  SIM_CHECK(people::post::hours::hour(world, state, derived, old_hour));
  SIM_CHECK(house::convoys::road(world, state, derived));
  SIM_CHECK(road::ventures(world, state, derived));
  SIM_CHECK(sea::traders::traders_road(world, state, derived));
  if (world.border) SIM_CHECK(road::border_traders(world, state, derived));
  SIM_CHECK(road::remittances(world, state, derived));
  SIM_CHECK(road::arrivals(world, state, derived));
  household::upbringing::merchants(world, state, 1);
  return handling::release(world, state, derived, emptied);
}

Status midnight(const world::World& world, state::State& state, derived::Derived& derived) {
  turn::rearers(world, state);
  state.day += 1;
  turn::border_windows(world, state);
  offices::remittance::capture(world, state);
  if (derived.log_sink) derived.log_sink("after the day: access, remittance");
  return {};
}

Status morning(const world::World& world, state::State& state, derived::Derived& derived) {
  derived.applied.clear();
  counties::start_first_day(world, state, derived);
  SIM_CHECK(turn::convey_land(world, state, derived));
  history::fold(world, state);
  note_refugees(state, derived);
  SIM_CHECK(run_parts(world, state, derived, parts_at(3)));
  SIM_CHECK(turn::convoys_at_markets(world, state, derived));
  SIM_CHECK(settle(world, state, derived));
  handling::start(world, state);
  return {};
}

}  // namespace

Status tick(const world::World& world, state::State& state, derived::Derived& derived) {
  const std::uint8_t h = state.hour;
  const auto n = static_cast<std::uint8_t>((h + 1) % 12);
  if (n == 0 && state.day >= kLastDay) return err("the clock stops at day {}", kLastDay);
  handling::start(world, state);
  state.hour = n;
  if (h >= 3 && h <= 8) {
    SIM_CHECK(road_step(world, state, derived, h));
  } else if (h == 9 || h == 10) {
    SIM_CHECK(people::post::hours::hour(world, state, derived, h));
  }
  if (n == 0) return midnight(world, state, derived);
  if (n == 3) return morning(world, state, derived);
  if (n >= 4 && n <= 8) SIM_CHECK(settle(world, state, derived));
  return run_parts(world, state, derived, parts_at(n));
}

std::span<const DayPart> parts_at(std::uint8_t hour) {
  auto g = std::ranges::find_if(PART_GROUPS, [&](const auto& group) { return group.hour == hour; });
  if (g == PART_GROUPS.end()) return {};
  const std::size_t start = part_named(g->first);
  const std::size_t end = g + 1 == PART_GROUPS.end() ? DAY_PARTS.size() : part_named((g + 1)->first);
  if (end < start) fatal("the hour groups follow the order of the day parts");
  return std::span<const DayPart>(DAY_PARTS).subspan(start, end - start);
}

Status run_parts(const world::World& world, state::State& state, derived::Derived& derived,
                 std::span<const DayPart> parts) {
  for (const DayPart& p : parts) {
    if (p.runs_slot()) {
      SIM_CHECK(run_slot(world, state, derived, p.slot));
      continue;
    }
    auto r = p.fn(world, state, derived);
    if (!r) return err("day {}, {}: {}", state.day, p.name, r.error().message);
    if (derived.log_sink) derived.log_sink(p.name);
  }
  return {};
}

Status run_slot(const world::World& world, state::State& state, derived::Derived& derived,
                HookSlot slot, std::span<const ModuleHooks> rows) {
  const bool yearly_due = due_every(state.day, 360);
  const bool monthly_due = due_every(state.day, 30);
  for (const ModuleHooks& row : rows) {
    if (row.slot != slot) continue;
    if (yearly_due && row.yearly) SIM_CHECK(row.yearly(world, state, derived));
    if (monthly_due && row.monthly) SIM_CHECK(row.monthly(world, state, derived));
    if (row.daily) SIM_CHECK(row.daily(world, state, derived));
    if (derived.log_sink)
      derived.log_sink(fmt::format("hook {}: {}", tables::slot_name(slot), row.name));
  }
  return {};
}

Status to_purchases(const world::World& world, state::State& state, derived::Derived& derived) {
  counties::start_first_day(world, state, derived);
  history::fold(world, state);
  note_refugees(state, derived);
  for (const DayPart& p : DAY_PARTS) {
    if (p.runs_slot()) {
      SIM_CHECK(run_slot(world, state, derived, p.slot));
      continue;
    }
    auto r = p.fn(world, state, derived);
    if (!r) return err("day {}, {}: {}", state.day, p.name, r.error().message);
    if (p.name == "production and pops") return {};
  }
  return err("the day has no part `production and pops`");
}

std::string shichen_name(const world::World& world, std::uint8_t hour) {
  if (const auto* calendar = world.era.if_contains("calendar"); calendar && calendar->is_object())
    if (const auto* names = calendar->get_object().if_contains("shichen"); names && names->is_array())
      if (const auto& list = names->get_array(); hour < list.size() && list[hour].is_string())
        return std::string(list[hour].get_string());
  return std::to_string(hour);
}


Status record(const world::World& world, state::State& state, derived::Derived& derived) {
  SIM_CHECK(settle(world, state, derived));
  SIM_CHECK(information::record_buffer(world, state, derived));
  return information::update_known(world, state, derived);
}

Status ledger_check(const world::World&, state::State& state, derived::Derived&) {
  return ledger::check(state);
}

// The court's yearly figures, the classes' year record and the yearly pairs are reset here
// once their records hold them.
Status yearly(const world::World& world, state::State& state, derived::Derived& derived) {
  if (state.day % 360 != 0) return {};
  if (state.day > 0) neutral::year_start(world, state);
  return run_calls(world, state, derived, "yearly", kYearCalls);
}

// The merchants' payroll and the population's month rings take their places between the
// calls once their records exist.
Status monthly(const world::World& world, state::State& state, derived::Derived& derived) {
  if (state.day <= 0 || state.day % 30 != 0) return {};
  SIM_CHECK(run_calls(world, state, derived, "monthly", kMonthOpening));
  SIM_CHECK(run_calls(world, state, derived, "monthly", kMonthDividends));
  return run_calls(world, state, derived, "monthly", kMonthClosing);
}

// The houses' workshops, then the vault loans at term; convoys at hosts join once the
// houses hold them.
Status convoys(const world::World& world, state::State& state, derived::Derived& derived) {
  return run_calls(world, state, derived, "convoys", kConvoyCalls);
}

// Unfunded sea loans, storm notices and the arrival flows join once their records exist.
Status foreign(const world::World& world, state::State& state, derived::Derived& derived) {
  SIM_CHECK(run_calls(world, state, derived, "foreign", kForeignMarkets));
  return run_calls(world, state, derived, "foreign", kForeignSales);
}

}  // namespace sim::day
