#pragma once
// Harvest seasons: in which windows of the year, and with which shares, a grain is
// harvested in each province; and the lookup the rest of the simulation asks.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "era/grains.hpp"

namespace sim::era {
struct ProvinceRow;
}

namespace sim::world {

// A window of the year (first and last day) and the share of the crop harvested in it.
struct SeasonRow {
  double from = 0;
  double to = 0;
  double share = 0;
  bool operator==(const SeasonRow&) const = default;
};

// The seasons of every province and era grain, flat: the rows of province i and grain
// k run from starts[i * G + k] to starts[i * G + k + 1] (G grains).
struct SeasonTable {
  std::vector<std::uint32_t> starts{0};
  std::vector<SeasonRow> rows;
};

// The seasons of a good at a market: the province's own rows for an era grain when it
// has any, else the good's own window with the whole crop, else none. `grain` is the
// good's position among the era grains (none for other goods); markets at or beyond
// the province count (places abroad, county markets) take the good's window.
std::optional<std::vector<SeasonRow>> seasons_of(std::span<const std::uint32_t> season_starts,
                                                 std::span<const SeasonRow> seasons,
                                                 std::size_t grain_count,
                                                 std::size_t province_count, std::size_t market,
                                                 std::optional<std::uint8_t> grain,
                                                 const std::optional<std::array<double, 2>>& window);

}  // namespace sim::world

namespace sim::world::build {

// Province ids that bear one crop a year.
using OneCropSet = std::set<std::string, std::less<>>;

// The season rows of one province for one grain, sorted by their last day. Without a
// calendar: the grain's default window with the whole crop.
Result<std::vector<SeasonRow>> calendar_seasons(const std::optional<GrainCalendar>& calendar,
                                                const era::ProvinceRow& province,
                                                const OneCropSet& one_crop,
                                                std::array<double, 2> harvest);

// Appends one province's rows for every era grain, in grain order, to the table
// (called for the provinces in market order). Fails with the calendar's message, or
// when the table outgrows its 32-bit row starts.
Status add_province_seasons(SeasonTable& table, std::span<const EraGrain> grains,
                            const era::ProvinceRow& province, const OneCropSet& one_crop);

}  // namespace sim::world::build
