#pragma once
// The 90-day history of the player's price knowledge: writing the row of a day that has
// just ended and reading one market's history back against the daily price slots.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <boost/json/fwd.hpp>

namespace sim::save {
struct DaySlots;
}

namespace sim::boundary::price_rows {

// Writes the row of day `ended`: per market, how many days old the knowledge was (known
// from day `known[m]`), at most 255; 255 too where `unknown_abroad(m)` says the quote is
// not known at all. Lays the table out afresh when it does not fit `markets`. Writes
// nothing when `known` does not cover every market.
void write(std::vector<std::uint32_t>& days, std::vector<std::vector<std::uint8_t>>& ages,
           std::int32_t ended, std::span<const std::int32_t> known, std::size_t markets,
           const std::function<bool(std::size_t)>& unknown_abroad);

// [{"day", "asOf", "price"}] of one market and good for the 90 days before `today`, as far
// as the rows and the price slots reach.
boost::json::array history(const std::vector<std::uint32_t>& days,
                           const std::vector<std::vector<std::uint8_t>>& ages, std::int32_t today,
                           std::size_t markets, std::size_t market, std::size_t good,
                           const save::DaySlots* slots);

}  // namespace sim::boundary::price_rows
