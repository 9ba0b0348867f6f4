#include "population.hpp"

#include <limits>
#include "population/world_rec.hpp"

namespace sim::population {

void open(const world::World& /*world*/, state::State& /*state*/) {}

Year pop_year(const state::State&, ids::Mkt) { return Year{std::numeric_limits<double>::quiet_NaN()}; }

}  // namespace sim::population

namespace sim::population {

Result<PeopleWorld> PeopleWorld::build(const world::World& /*world*/,
                                       const std::optional<json::RawText>& /*counties*/) {
  return PeopleWorld{};
}

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

PeopleView people_view(const world::World&, const state::State&) { return {}; }
std::vector<double> people_now(const world::World&, const state::State&) { return {}; }

}  // namespace sim::population
