#pragma once
// A small world filled by hand: three markets (two with three population classes each,
// the third a further market in a second money area), three provinces, four goods, two
// grains and five roads; a court that casts coin without a mint plan.
#include <boost/json/object.hpp>

#include "world.hpp"

namespace sim::testing {

inline world::World least_world() {
  world::World w;
  w.area_of_market = {ids::Area{0}, ids::Area{0}, ids::Area{1}};
  w.market_count = 2;
  w.all_markets = 3;
  w.class_count = 3;
  w.extra_areas = 1;
  w.holder_layout = holders::HolderLayout::make(2, 1, 3, 2);
  w.vault_yearly = 1200;
  w.opening_coin_factor = 1;
  w.goods.resize(4);
  w.curve_exponents.assign(4, 1.0);
  w.province_count = 3;
  w.counties.first_county = 3;
  w.county_count = 0;
  w.grains.resize(2);
  w.routes.resize(5);
  w.producers = 6;
  w.history.entries.resize(7);
  w.exchange_fee_rate = 0.02;
  w.day_slots = 8;
  // Every era has a court with casting terms; the mints cast from them without a plan.
  w.era["court"] = boost::json::object{
      {"casting", boost::json::object{{"metal", 0.5},
                                      {"cost", 0.8},
                                      {"materials", boost::json::object{{"copper", 0.2}}}}}};
  return w;
}

// The least world with two circuits in two money areas: province markets 0 (circuit 0,
// area 0) and 1 (circuit 1, area 1), market 2 outside the realm (area 0), and county
// markets 3 of province 0 and 4 of province 1: where payments cross circuits.
inline world::World two_circuit_world() {
  world::World w = least_world();
  w.province_count = 2;
  w.market_count = 3;
  w.county_count = 2;
  w.all_markets = 5;
  w.area_of_market = {ids::Area{0}, ids::Area{1}, ids::Area{0}, ids::Area{0}, ids::Area{1}};
  w.circuit_of = {ids::Circuit{0}, ids::Circuit{1}};
  w.counties.first_county = 3;
  w.counties.counties.resize(2);
  w.counties.counties[0].prefecture = ids::Mkt{0};
  w.counties.counties[1].prefecture = ids::Mkt{1};
  return w;
}

}  // namespace sim::testing
