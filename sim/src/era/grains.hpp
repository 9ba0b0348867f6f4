#pragma once
// The era's grains ("grains"): each grain's good, its harvest window and, where the
// harvest falls into windows that differ by province, its calendar.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

namespace sim::world::build {

struct CalendarRow {
  static constexpr std::string_view kJsonName = "CalendarRow";
  std::optional<std::vector<std::string>> circuits;
  std::optional<std::vector<std::string>> provinces;
  std::optional<std::string> staple;
  std::optional<bool> oneCrop;
  // Window name to weight, as written.
  boost::json::object shares;
  template <class F>
  void fields(F& f) {
    f.def("circuits", circuits);
    f.def("provinces", provinces);
    f.def("staple", staple);
    f.def("oneCrop", oneCrop);
    f("shares", shares);
  }
};

struct GrainCalendar {
  static constexpr std::string_view kJsonName = "GrainCalendar";
  boost::json::object windows;
  boost::json::object default_;  // "default"
  std::vector<CalendarRow> rows;
  template <class F>
  void fields(F& f) {
    f("windows", windows);
    f("default", default_);
    f.def("rows", rows);
  }
};

struct EraGrain {
  static constexpr std::string_view kJsonName = "EraGrain";
  std::string good;
  std::array<double, 2> harvest{};
  std::optional<GrainCalendar> calendar;
  template <class F>
  void fields(F& f) {
    f("good", good);
    f("harvest", harvest);
    f.def("calendar", calendar);
  }
};

}  // namespace sim::world::build
