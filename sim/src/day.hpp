#pragma once
// The day loop: the tick that moves the game one double-hour, the day parts and hook slots it
// runs, and the small day parts of its own module.
#include <cstdint>
#include <span>
#include <string>

#include "core/result.hpp"
#include "day/tables.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::day {

// Advances the game by one double-hour: the handling work, the road step of the working
// hours, midnight, the morning and the day parts of the new hour. The first failure ends the
// tick; nothing done before it is undone, the new hour included.
Status tick(const world::World& world, state::State& state, derived::Derived& derived);

// The day parts of the hour's group; none for an hour without one.
std::span<const tables::DayPart> parts_at(std::uint8_t hour);

// Runs the day parts in order. A failing function gives "day {}, {}: {}"; a failing hook
// slot's message goes up unchanged.
Status run_parts(const world::World& world, state::State& state, derived::Derived& derived,
                 std::span<const tables::DayPart> parts);

// Runs one slot's hook rows for the state's day: the yearly hooks on positive multiples of
// 360, the monthly on positive multiples of 30, the daily always; within a row in that order.
// A failing hook's message goes up unchanged.
Status run_slot(const world::World& world, state::State& state, derived::Derived& derived,
                tables::HookSlot slot, std::span<const tables::ModuleHooks> rows = tables::HOOKS);

// A new game's first day from its first day part up to and including "production and pops",
// for a trial on a copy of the state.
Status to_purchases(const world::World& world, state::State& state, derived::Derived& derived);

// The double-hour's display name from the era's "calendar"."shichen" texts, else the hour in
// decimal.
std::string shichen_name(const world::World& world, std::uint8_t hour);

// Runs `step(state)` as of the hour at which the road step started: during the call the
// hours 4 to 9 read one less. A template, so that the road's per-venture calls allocate
// nothing.
template <class S, class F>
auto at_road_start(S& state, F&& step) {
  const std::uint8_t hour = state.hour;
  if (hour >= 4 && hour <= 9) state.hour = static_cast<std::uint8_t>(hour - 1);
  auto r = step(state);
  state.hour = hour;
  return r;
}

// The day part "information buffer": contracts, border convoys, the day's market facts and
// what the houses know.
Status record(const world::World& world, state::State& state, derived::Derived& derived);

// The day part "ledger check": the ledger's daily check of the state.
Status ledger_check(const world::World& world, state::State& state, derived::Derived& derived);

// The year's shocks and sea year, the monthly closes, the day's convoys, workshops and loans,
// and the foreign markets, traders and flows.
Status yearly(const world::World& world, state::State& state, derived::Derived& derived);
Status monthly(const world::World& world, state::State& state, derived::Derived& derived);
Status convoys(const world::World& world, state::State& state, derived::Derived& derived);
Status foreign(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::day
