#include "world/seasons.hpp"

#include <algorithm>
#include <compare>
#include <limits>

#include <boost/json.hpp>

#include "core/numtext.hpp"
#include "era/built.hpp"
#include "js.hpp"
#include "json/read.hpp"

namespace sim::world {

std::optional<std::vector<SeasonRow>> seasons_of(std::span<const std::uint32_t> season_starts,
                                                 std::span<const SeasonRow> seasons,
                                                 std::size_t grain_count,
                                                 std::size_t province_count, std::size_t market,
                                                 std::optional<std::uint8_t> grain,
                                                 const std::optional<std::array<double, 2>>& window) {
  if (grain && market < province_count) {
    const std::size_t at = market * grain_count + *grain;
    if (at + 1 < season_starts.size()) {
      const std::uint32_t from = season_starts[at];
      const std::uint32_t to = season_starts[at + 1];
      if (from < to && to <= seasons.size())
        return std::vector<SeasonRow>(seasons.begin() + from, seasons.begin() + to);
    }
  }
  if (window) return std::vector<SeasonRow>{{(*window)[0], (*window)[1], 1.0}};
  return std::nullopt;
}

}  // namespace sim::world

namespace sim::world::build {
namespace {

bool has(const std::optional<std::vector<std::string>>& list, const std::string& id) {
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

// The row of the calendar whose shares apply to the province, if any: the last row
// that names the province, else the last one-crop row for a one-crop province, else
// the last row of its circuit, else the last row of its staple alone.
const CalendarRow* chosen_row(const GrainCalendar& cal, const era::ProvinceRow& p,
                              const OneCropSet& one_crop) {
  const auto& rows = cal.rows;
  auto last = [&](auto pred) -> const CalendarRow* {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
      if (pred(*it)) return &*it;
    return nullptr;
  };
  if (auto* found = last([&](const CalendarRow& r) { return has(r.provinces, p.id); })) return found;
  if (!one_crop.empty() && one_crop.contains(p.id))
    if (auto* found = last([](const CalendarRow& r) { return r.oneCrop.value_or(false); }))
      return found;
  if (auto* found = last([&](const CalendarRow& r) {
        return has(r.circuits, p.circuit) && (!r.staple || r.staple->empty() || *r.staple == p.staple);
      }))
    return found;
  return last([&](const CalendarRow& r) {
    return !r.circuits && !r.provinces && !r.oneCrop.value_or(false) && r.staple == p.staple;
  });
}

}  // namespace

Result<std::vector<SeasonRow>> calendar_seasons(const std::optional<GrainCalendar>& calendar,
                                                const era::ProvinceRow& province,
                                                const OneCropSet& one_crop,
                                                std::array<double, 2> harvest) {
  if (!calendar) return std::vector<SeasonRow>{{harvest[0], harvest[1], 1.0}};
  const CalendarRow* row = chosen_row(*calendar, province, one_crop);
  const boost::json::object& shares = row ? row->shares : calendar->default_;
  const auto keys = js::js_keys(shares);

  double total = 0;
  for (const auto* kv : keys) {
    if (!kv->value().is_number()) return err("{}: not a number", "grain calendar");
    total += kv->value().to_number<double>();
  }

  std::vector<SeasonRow> rows;
  for (const auto* kv : keys) {
    const double share = kv->value().to_number<double>();
    const std::string_view key = kv->key();
    const boost::json::value* window = calendar->windows.if_contains(key);
    if (!window) return err("grain calendar: no window {}", key);
    auto range = json::from_value<std::array<double, 2>>(*window);
    if (!range) return err("grain calendar window {}: {}", key, range.error().message);
    if (share > 0) {
      // Negative shares can bring the sum to 0 or below; a share of it would not be finite.
      if (!(total > 0))
        return err("grain calendar: shares summing to {}, not above 0", msg_float(total));
      rows.push_back({(*range)[0], (*range)[1], share / total});
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const SeasonRow& a, const SeasonRow& b) {
    return std::strong_order(a.to, b.to) < 0;
  });
  return rows;
}

Status add_province_seasons(SeasonTable& table, std::span<const EraGrain> grains,
                            const era::ProvinceRow& province, const OneCropSet& one_crop) {
  for (const EraGrain& g : grains) {
    SIM_TRY(auto rows, calendar_seasons(g.calendar, province, one_crop, g.harvest));
    const std::size_t length = table.rows.size() + rows.size();
    if (length > std::numeric_limits<std::uint32_t>::max()) return err_text("too many harvest windows");
    table.rows.insert(table.rows.end(), rows.begin(), rows.end());
    table.starts.push_back(static_cast<std::uint32_t>(length));
  }
  return {};
}

}  // namespace sim::world::build
