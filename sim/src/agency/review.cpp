#include "agency/review.hpp"

namespace sim::agency::review {

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::agency::review
