#include "vouchers.hpp"

namespace sim::vouchers {

void deal(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::vouchers
