#include "labour.hpp"

namespace sim::labour {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::labour

namespace sim::labour {

Result<std::vector<double>> opening_wages(const world::World& /*world*/,
                                          const std::map<std::string, double>& /*wages*/) {
  return std::vector<double>{};
}

Status begin_day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::labour
