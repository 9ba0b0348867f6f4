#pragma once
// The era's starting dates, as the world holds them: the first is the era's first day;
// every later one is a date whose world is run forward once and kept.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "missions/data_rec.hpp"

namespace sim::world {
struct World;
}

namespace sim::missions::dates {

// One starting date as the era writes it, with its game day.
struct StartDate {
  std::string date;  // a date of the era's calendar, or "end"
  data::Words title;
  data::Words description;
  std::vector<std::uint32_t> seeds;  // as written
  std::int32_t day = 0;
  bool operator==(const StartDate&) const = default;
};

// The most seeds a later date may list.
inline constexpr std::size_t kMostSeeds = 10;

// The era's starting dates in order of day, checked: the first is day 0, no two share a
// day, and each later date lists one to ten distinct seeds.
Result<std::vector<StartDate>> build(const world::World& world);

// The starting date of that date text, or "{} is not one of the era's starting dates".
Result<StartDate> at(const world::World& world, std::string_view date);

}  // namespace sim::missions::dates
