#pragma once
// A house on three places joined by roads: provinces 0 (circuit 0) and 1 (circuit 1) and
// market 2 abroad (area 1). Edge 0 joins 0 and 1 by road (carts and pack animals, 2 days,
// 0.5 wen a jin), edge 1 joins 1 and 2 across the open sea (ships, 5 days, 0.02 wen a
// jin), edge 2 joins 0 and 1 by river (boats, 3 days, 0.1 wen a jin). The house sits at
// market 0 with 10,000 wen; goods weigh 1, 2, 0.5 and 3 jin.
#include <cstdint>
#include <vector>

#include "../house/trade_fixture.hpp"
#include "core/result.hpp"
#include "world/paths.hpp"
#include "world/routes.hpp"

namespace sim::testing::depart {

inline world::Route road(std::uint16_t a, std::uint16_t b, world::Mode mode, std::uint8_t mask,
                         double days, double freight) {
  world::Route r;
  r.a = ids::Mkt{a};
  r.b = ids::Mkt{b};
  r.km = 100;
  r.mode = mode;
  r.mask = mask;
  r.days = days;
  r.laden_days = {days, days};
  r.light_days = {days, days};
  r.freight = {freight, freight};
  return r;
}

inline world::World depart_world() {
  world::World w = house_trade::trade_world();
  w.province_count = 2;
  w.market_count = 3;
  w.circuit_of = {ids::Circuit{0}, ids::Circuit{1}};
  w.routes = {road(0, 1, world::Mode::road, world::kCart | world::kPack, 2, 0.5),
              road(1, 2, world::Mode::sea, world::kShip, 5, 0.02),
              road(0, 1, world::Mode::river, world::kBoat, 3, 0.1)};
  w.routes[1].voyage = 1;
  auto links = world::build::route_links(w.routes, 3);
  if (!links) fatal("the departure test world's links");
  w.route_link_starts = links->starts;
  w.route_links = links->links;
  w.paths = world::paths::Paths::build(3, 2, w.routes, w.route_link_starts, w.route_links);
  return w;
}

struct Fixture {
  world::World w = depart_world();
  state::State s = house_trade::trade_state(w);
  derived::Derived d = derived::Derived::rebuild(w, s);
  Fixture() {
    s.houses.list[0].seat = ids::Mkt{0};
    s.movement = movement::Movement::make(w);
  }
  ids::Holder payer() const { return s.houses.list[0].holder; }
  std::int64_t coin() const { return s.holders.coin[payer().i()]; }
  void set_coin(std::int64_t wen) { s.holders.coin[payer().i()] = wen; }
};

}  // namespace sim::testing::depart
