#pragma once
// Two small optional parts of the era: the crop calendar ("cropCalendar": harvest
// windows of goods that are not grains) and the money areas ("areas").
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "world/txt.hpp"

namespace sim::world::build {

// Good id to its harvest window (first and last day of the year).
using CropCalendar = std::map<std::string, std::array<double, 2>>;

struct AreaCfg {
  static constexpr std::string_view kJsonName = "AreaCfg";
  std::string id;
  Txt name;
  // Province ids, or "@" and a circuit for all of its provinces.
  std::vector<std::string> provinces;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("name", name);
    f.def("provinces", provinces);
  }
};

}  // namespace sim::world::build
