// The flow book's tables of food, farm families, household kinds and placed capital.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "counties/world_rec.hpp"
#include "ids.hpp"
#include "run/accounts.hpp"
#include "world.hpp"
#include "world/seasons.hpp"

namespace sim::run::accounts {

namespace {

std::string market_key(const Book& b, std::uint32_t market) {
  return market < b.market_names.size() ? b.market_names[market] : fmt::format("{}", market);
}

// The grid of a market and household kind, made on first use; none for an unknown kind.
KindGrid* kind_grid(Book& b, std::uint32_t market, std::uint32_t kind) {
  if (kind >= b.household_kinds.size()) return nullptr;
  return &b.kind_table[market_key(b, market)][b.household_kinds[kind]];
}

// Days from `day` to the nearest season start of the market's staple; infinite when the
// market has no season.
double days_to_season(const world::World& world, std::int32_t day, std::uint32_t market) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  if (market >= world.staple.size()) return kNone;
  const ids::Good staple = world.staple[market];
  if (staple.i() >= world.goods.size() || staple.i() >= world.good_grain.size()) return kNone;
  const auto rows = world.seasons_of(market, staple);
  if (!rows) return kNone;
  const double d = static_cast<double>(((day % 360) + 360) % 360);
  double best = kNone;
  for (const world::SeasonRow& row : *rows) {
    double h = std::fmod(row.from - d, 360.0);
    if (std::isnan(h)) continue;
    if (h < 0) h += 360.0;
    best = std::min(best, h);
  }
  return best;
}

}  // namespace

void Book::grain_short(std::uint32_t market, std::string_view label, double amount) {
  if (!(amount > 0) || !booking) return;
  grain_totals[std::string(label)] += amount;
  grain_short_by_market[market_key(*this, market)][std::string(label)] += amount;
}

void Book::famine_bought(std::string_view label, double amount) {
  if (!(amount > 0) || !booking) return;
  grain_totals[std::string(label)] += amount;
}

void Book::grain_short_before_harvest(const world::World& world, std::int32_t day,
                                      std::uint32_t market, double amount) {
  if (!(amount > 0) || !booking) return;
  const double h = days_to_season(world, day, market);
  const std::size_t bucket = h <= 10 ? 0 : h <= 30 ? 1 : h <= 90 ? 2 : 3;
  harvest_shortfall[bucket] += amount;
}

void Book::market_grain(const world::World& world, std::uint32_t market,
                        std::span<const std::array<double, 3>> rows) {
  if (!booking || rows.empty() || market >= market_grain_rows.size()) return;
  const auto add = [](std::array<double, 3>& to, const std::array<double, 3>& row) {
    for (std::size_t i = 0; i < 3; ++i) to[i] += row[i];
  };
  add(market_grain_rows[market], rows[0]);
  const auto& starts = world.counties.starts;
  if (std::size_t{market} + 1 >= starts.size()) return;
  const std::size_t from = world.first_county() + starts[market];
  const std::size_t count = std::min<std::size_t>(
      starts[market + 1] > starts[market] ? starts[market + 1] - starts[market] : 0,
      rows.size() - 1);
  for (std::size_t k = 0; k < count && from + k < market_grain_rows.size(); ++k)
    add(market_grain_rows[from + k], rows[k + 1]);
}

void Book::per_head(std::uint32_t market, std::uint32_t kind,
                    const std::array<double, 4>& figures) {
  if (!booking || kind >= household_kinds.size()) return;
  if (std::all_of(figures.begin(), figures.end(), [](double x) { return x == 0; })) return;
  auto& to = per_head_table[market_key(*this, market)][household_kinds[kind]];
  for (std::size_t i = 0; i < 4; ++i) to[i] += figures[i];
}

void Book::kinds_add(std::uint32_t market, std::uint32_t kind, std::uint64_t row,
                     std::uint64_t column, double amount) {
  if (!booking) return;
  KindGrid* grid = kind_grid(*this, market, kind);
  if (grid && row < 3 && column < 23) (*grid)[row][column] += amount;
}

void Book::kinds_day(std::uint32_t market, std::uint32_t kind,
                     const std::array<std::array<double, 3>, 3>& triples,
                     const std::array<double, 3>& totals) {
  if (!booking) return;
  KindGrid* grid = kind_grid(*this, market, kind);
  if (!grid) return;
  for (std::size_t r = 0; r < 3; ++r) {
    (*grid)[r][2] += totals[r];
    for (std::size_t c = 0; c < 3; ++c) (*grid)[r][3 + c] += triples[r][c];
  }
}

void Book::farm_grain(std::uint32_t market, std::array<std::int64_t, 2> sold,
                      std::array<double, 2> a, std::array<double, 2> b,
                      std::array<double, 2> d) {
  auto& parts = farm_years[market_key(*this, market)];
  for (std::size_t p = 0; p < 2; ++p) {
    auto& s = parts[p].slots;
    s[0] += a[p];
    s[1] += b[p];
    s[2] += static_cast<double>(sold[p]) / static_cast<double>(ids::kUnit);
    s[3] += d[p];
  }
}

void Book::farm_due(std::uint32_t market, std::int64_t wen) {
  if (!booking) return;
  farm_years[market_key(*this, market)][0].dues += wen;
}

void Book::farm_advance(std::uint32_t market, std::size_t part, double first, double second) {
  if (!booking || part > 1 || !(first > 0 || second > 0)) return;
  auto& s = farm_years[market_key(*this, market)][part].slots;
  s[9] += first;
  s[10] += second;
}

void Book::farm_month(std::uint32_t market, const std::array<double, 4>& figures) {
  if (!booking || market >= farm_parts.size() || !farm_parts[market]) return;
  auto& parts = farm_years[market_key(*this, market)];
  parts[0].slots[12] += figures[0];
  parts[0].slots[13] += figures[2];
  parts[1].slots[12] += figures[1];
  parts[1].slots[13] += figures[3];
}

void Book::hire_bill(std::uint32_t market, std::span<const HireRow> bill) {
  if (!booking || market >= farm_parts.size() || !farm_parts[market]) return;
  auto [it, made] = hire_bills.try_emplace(market_key(*this, market));
  if (made) it->second.resize(bill.size());
  std::vector<HireRow>& rows = it->second;
  for (std::size_t r = 0; r < std::min(rows.size(), bill.size()); ++r)
    for (std::size_t f = 0; f < rows[r].size(); ++f) {
      rows[r][f].figure += bill[r][f].figure;
      rows[r][f].wen += bill[r][f].wen;
    }
}

void Book::county_paid(const world::World& world, std::uint32_t market, std::int64_t wen) {
  if (!booking || wen <= 0) return;
  const std::size_t first = world.first_county();
  if (market < first) return;
  const std::size_t county = market - first;
  if (county < world.counties.counties.size() && county < county_coin.size())
    county_coin[county] += wen;
}

void Book::placed_term(std::uint16_t placer, std::int64_t due, std::int64_t paid, double rate) {
  if (!booking) return;
  PlacerYear& y = placer_years[placer];
  const std::int64_t divisor = due >= 2 ? due : 1;
  y.rates += rate;
  y.short_ratios += static_cast<double>(due - paid) / static_cast<double>(divisor);
  y.due += due;
  y.paid += paid;
}

void Book::placed_late(std::uint16_t placer, std::int64_t amount, std::int32_t day,
                       std::int32_t due_day) {
  if (!booking) return;
  PlacerYear& y = placer_years[placer];
  y.late += amount;
  const std::int64_t days = std::max<std::int64_t>(0, std::int64_t{day} - due_day);
  y.late_wen_days += static_cast<double>(amount) * static_cast<double>(days);
}

void Book::placed_loss(std::uint16_t placer, std::int64_t loss) {
  if (!booking) return;
  placer_years[placer].lost += loss;
}

}  // namespace sim::run::accounts
