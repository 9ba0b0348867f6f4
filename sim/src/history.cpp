#include "history.hpp"

#include <array>
#include <cstddef>

#include "core/num.hpp"
#include "history/plan_rec.hpp"
#include "mint/month.hpp"
#include "world.hpp"

namespace sim::history {
namespace {

// The value of a piece of exactly `width` ASCII digits.
bool digits(std::string_view s, std::size_t width, int& out) {
  if (s.size() != width) return false;
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

Result<std::int32_t> calendar_day(std::string_view text, double origin_year, double days_per_year,
                                  double days_per_month) {
  auto bad = [&] { return err("history: bad date {}", text); };
  std::array<std::string_view, 3> pieces;
  std::size_t n = 0, from = 0;
  for (;;) {
    std::size_t hyphen = text.find('-', from);
    if (n == pieces.size()) return bad();
    pieces[n++] = text.substr(from, hyphen == std::string_view::npos ? hyphen : hyphen - from);
    if (hyphen == std::string_view::npos) break;
    from = hyphen + 1;
  }
  if (n < 2) return bad();
  int year = 0, month = 0, day = 1;
  if (!digits(pieces[0], 4, year) || !digits(pieces[1], 2, month)) return bad();
  if (n == 3 && !digits(pieces[2], 2, day)) return bad();
  if (month < 1 || month > 12 || day < 1 || static_cast<double>(day) > days_per_month) return bad();
  double d =
      static_cast<double>(day - 1) + (days_per_month * static_cast<double>(month - 1) +
                                      days_per_year * (static_cast<double>(year) - origin_year));
  return sat_i32(d);
}

Result<std::int32_t> era_day(const world::World& world, std::string_view text) {
  if (text == "end") return sat_i32(world.settings.history.never);
  const auto& core = world.settings.settings;
  return calendar_day(text, static_cast<double>(world.start_year), core.days_per_year,
                      core.days_per_month);
}

}  // namespace sim::history

namespace sim::history {

Result<Plan> Plan::build(const world::World& /*world*/) { return Plan{}; }

std::optional<std::uint32_t> entry_index(const world::World&, std::string_view) {
  return std::nullopt;
}

Status fire_entry(const world::World&, state::State&, derived::Derived&, std::uint32_t) {
  return {};
}

void fold(const world::World&, state::State&) {}

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status weather_close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status news_events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::history

namespace sim::history {

std::vector<mint::Denomination> mint_denominations(const world::World& /*world*/,
                                                   const state::State& /*state*/) {
  return {};
}

}  // namespace sim::history
