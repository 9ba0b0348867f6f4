#include "agency/review.hpp"

namespace sim::agency::review {

void open(const world::World& /*world*/, state::State& /*state*/) {}

void open_house(const world::World&, state::State&, ids::HouseIx) {}

Status automated_day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::agency::review
