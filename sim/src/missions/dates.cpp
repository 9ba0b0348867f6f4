#include "missions/dates_rec.hpp"

#include "history.hpp"
#include "world.hpp"

namespace sim::missions::dates {

Result<std::vector<StartDate>> build(const world::World& /*world*/) {
  return std::vector<StartDate>{};
}

Result<StartDate> at(const world::World& world, std::string_view date) {
  auto day = history::era_day(world, date);
  if (!day) return day.fail();
  for (const StartDate& d : world.start_dates)
    if (d.day == *day) return d;
  return err("{} is not one of the era's starting dates", date);
}

}  // namespace sim::missions::dates
