#include "boundary/price_rows.hpp"

#include <algorithm>
#include <cmath>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "save/slots.hpp"

namespace sim::boundary::price_rows {

namespace price_rows_detail {

bool laid_out(const std::vector<std::uint32_t>& days,
              const std::vector<std::vector<std::uint8_t>>& ages, std::size_t markets) {
  if (days.size() != kPriceDays || ages.size() != kPriceDays) return false;
  return std::all_of(ages.begin(), ages.end(),
                     [&](const auto& row) { return row.size() == markets; });
}

std::size_t slot_of(std::int64_t day, std::size_t count) {
  const auto n = static_cast<std::int64_t>(count);
  return static_cast<std::size_t>(((day % n) + n) % n);
}

}  // namespace price_rows_detail

void write(std::vector<std::uint32_t>& days, std::vector<std::vector<std::uint8_t>>& ages,
           std::int32_t ended, std::span<const std::int32_t> known, std::size_t markets,
           const std::function<bool(std::size_t)>& unknown_abroad) {
  namespace d = price_rows_detail;
  if (known.size() < markets) return;
  if (!d::laid_out(days, ages, markets)) {
    days.assign(kPriceDays, kNoPriceDay);
    ages.assign(kPriceDays, std::vector<std::uint8_t>(markets, 0));
  }
  const std::size_t slot = d::slot_of(ended, kPriceDays);
  auto& row = ages[slot];
  for (std::size_t m = 0; m < markets; ++m) {
    const std::int64_t age = std::int64_t{ended} - known[m];
    std::uint8_t v = static_cast<std::uint8_t>(std::clamp<std::int64_t>(age, 0, 255));
    if (unknown_abroad && unknown_abroad(m)) v = 255;
    row[m] = v;
  }
  days[slot] = static_cast<std::uint32_t>(ended);
}

boost::json::array history(const std::vector<std::uint32_t>& days,
                           const std::vector<std::vector<std::uint8_t>>& ages, std::int32_t today,
                           std::size_t markets, std::size_t market, std::size_t good,
                           const save::DaySlots* slots) {
  namespace d = price_rows_detail;
  boost::json::array out;
  if (market >= markets || !d::laid_out(days, ages, markets)) return out;
  const std::int64_t first = std::max<std::int64_t>(0, std::int64_t{today} - 90);
  for (std::int64_t j = first; j < today; ++j) {
    const std::size_t row = d::slot_of(j, kPriceDays);
    if (days[row] != static_cast<std::uint32_t>(j)) continue;
    const std::int64_t a = j - ages[row][market];
    if (a < 0 || slots == nullptr || slots->slot_days.empty() || slots->fields.empty()) continue;
    const std::size_t s = d::slot_of(a, slots->slot_days.size());
    if (slots->slot_days[s] != a || s >= slots->fields[0].size()) continue;
    const auto& prices = slots->fields[0][s];
    const std::size_t width = slots->width;
    if (good >= width || prices.size() < width * (market + 1)) continue;
    const double price = static_cast<double>(prices[market * width + good]) / 100.0;
    boost::json::object item;
    item["day"] = j;
    item["asOf"] = a;
    if (std::isfinite(price))
      item["price"] = price;
    else
      item["price"] = nullptr;
    out.emplace_back(std::move(item));
  }
  return out;
}

}  // namespace sim::boundary::price_rows
