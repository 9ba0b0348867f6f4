#include "missions/dates_rec.hpp"

#include <algorithm>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "history.hpp"
#include "json/read.hpp"
#include "world.hpp"

namespace sim::missions::dates {

namespace {

// One entry as the era writes it.
struct Written {
  static constexpr std::string_view kJsonName = "Written";
  std::string date;
  data::Words title;
  data::Words description;
  std::vector<std::uint32_t> seeds;
  template <class F>
  void fields(F& f) {
    f("date", date);
    f("title", title);
    f("description", description);
    f.def("seeds", seeds);
  }
};

constexpr std::string_view kWrittenKeys[] = {"date", "title", "description", "seeds"};

// The generic reader passes over keys it does not know; a starting date refuses them.
std::optional<std::string> unknown_key(const boost::json::value& list) {
  if (!list.is_array()) return std::nullopt;
  for (const auto& e : list.as_array()) {
    if (!e.is_object()) continue;
    for (const auto& m : e.as_object()) {
      const std::string_view k(m.key());
      if (std::find(std::begin(kWrittenKeys), std::end(kWrittenKeys), k) == std::end(kWrittenKeys))
        return fmt::format("unknown field `{}`, expected {}", k, json::expected_names(kWrittenKeys));
    }
  }
  return std::nullopt;
}

}  // namespace

Result<std::vector<StartDate>> build(const world::World& world) {
  const boost::json::value* starting = world.era.if_contains("startingDates");
  if (!starting) {
    const std::int64_t y = world.start_year;
    // Four digits at least, the sign before the padding.
    std::string year = y < 0 ? fmt::format("{:05}", y) : fmt::format("{:04}", y);
    StartDate first;
    first.date = year + "-01-01";
    return std::vector<StartDate>{std::move(first)};
  }
  boost::json::value dates;  // null when there is no list
  if (starting->is_object())
    if (const auto* d = starting->as_object().if_contains("dates")) dates = *d;
  if (auto k = unknown_key(dates)) return err("startingDates.dates: {}", *k);
  auto written = json::from_value<std::vector<Written>>(dates);
  if (!written) return err("startingDates.dates: {}", written.error().message);

  std::vector<StartDate> list;
  list.reserve(written->size());
  for (Written& w : *written) {
    const std::string c = fmt::format("the starting date {}", w.date);
    auto day = history::era_day(world, w.date);
    if (!day) return err("{}: {}", c, day.error().message);
    if (*day < 0) return err("{}: before the era's first day", c);
    if (auto t = data::text(w.title, fmt::format("{}: the title", c), 1, 16, 1, 12); !t)
      return err("startingDates: {}", t.error().message);
    if (auto t = data::text(w.description, fmt::format("{}: the description", c), 10, 160, 8, 90);
        !t)
      return err("startingDates: {}", t.error().message);
    std::vector<std::uint32_t> sorted = w.seeds;
    std::sort(sorted.begin(), sorted.end());
    const auto distinct =
        static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    if (*day != 0) {
      if (w.seeds.empty() || w.seeds.size() > kMostSeeds || distinct != w.seeds.size())
        return err("{}: a date after the era's first day lists one to {} seeds, each once", c,
                   kMostSeeds);
    } else if (!w.seeds.empty()) {
      return err("{}: the era's first day runs no years and lists no seeds", c);
    }
    list.push_back(StartDate{std::move(w.date), std::move(w.title), std::move(w.description),
                             std::move(w.seeds), *day});
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const StartDate& a, const StartDate& b) { return a.day < b.day; });
  if (list.empty() || list.front().day != 0)
    return err("startingDates: the era's first day is its first starting date");
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i].day == list[i - 1].day) return err("startingDates: two starting dates on one day");
  return list;
}

Result<StartDate> at(const world::World& world, std::string_view date) {
  auto day = history::era_day(world, date);
  if (!day) return day.fail();
  for (const StartDate& d : world.start_dates)
    if (d.day == *day) return d;
  return err("{} is not one of the era's starting dates", date);
}

}  // namespace sim::missions::dates
