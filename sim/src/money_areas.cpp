#include "money_areas.hpp"

#include "world.hpp"

namespace sim::money_areas {

Money Money::make(const world::World& world) {
  Money m;
  m.fee = world.exchange_fee_rate;
  return m;
}

Result<MoneyCfg> MoneyCfg::parse(const world::World& /*world*/) { return MoneyCfg{}; }

Status paper::open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::money_areas
