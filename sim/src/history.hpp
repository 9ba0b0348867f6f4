#pragma once
// The era's calendar: dates written in the era data as game days.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::mint {
struct Denomination;
}

namespace sim::history {

// "YYYY-MM" or "YYYY-MM-DD" (exactly four and two digits; a year-month text is day 1)
// as the game day counted from the first day of `origin_year`. Twelve equal months.
// Fails with "history: bad date {}" naming the whole text.
Result<std::int32_t> calendar_day(std::string_view text, double origin_year, double days_per_year,
                                  double days_per_month);

// A date of the era data as a game day on the world's calendar: "end" is the history's
// never day, any other text a calendar day.
Result<std::int32_t> era_day(const world::World& world, std::string_view text);

// The number of the history entry with that id; none while the entries are not read.
std::optional<std::uint32_t> entry_index(const world::World& world, std::string_view id);
// Fires the entry now, whatever its date. No entry is read yet: nothing happens.
Status fire_entry(const world::World& world, state::State& state, derived::Derived& derived,
                  std::uint32_t entry);

// Folds the running modifiers into today's values.
void fold(const world::World& world, state::State& state);

// The history's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The weather's daily close.
Status weather_close_daily(const world::World& world, state::State& state,
                           derived::Derived& derived);
// The denominations the mints strike this month beside plain one-wen coins. The history
// keeps no running "mint" modifiers yet, so the list is empty: every coin is plain.
std::vector<mint::Denomination> mint_denominations(const world::World& world,
                                                   const state::State& state);

// The history's news of the day.
Status news_events_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::history
