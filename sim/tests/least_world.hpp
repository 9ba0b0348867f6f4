#pragma once
// A small world filled by hand: three province markets (two with three population
// classes each, the third in a second money area), four goods, five roads.
#include "world.hpp"

namespace sim::testing {

inline world::World least_world() {
  world::World w;
  w.market_areas = {ids::Area{0}, ids::Area{0}, ids::Area{1}};
  w.class_markets = 2;
  w.classes = 3;
  w.areas = 2;
  w.lay_out_holders();
  w.vault_yearly = 1200;
  w.opening_coin_factor = 1;
  w.goods = 4;
  w.provinces = 3;
  w.first_county = 3;
  w.counties = 0;
  w.grains = 2;
  w.roads = 5;
  w.producers = 6;
  w.history_entries = 7;
  w.exchange_fee_rate = 0.02;
  w.day_slots = 8;
  return w;
}

}  // namespace sim::testing
