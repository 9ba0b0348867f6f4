#include "sea/traders.hpp"

namespace sim::sea::traders {

void open_stock(const world::World& /*world*/, state::State& /*state*/) {}

Status open_traders(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::sea::traders
