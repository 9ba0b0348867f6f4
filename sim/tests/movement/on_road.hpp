#pragma once
// Putting a traveller on the road in a hand-made world: a trip along given edges, each
// taking the given days, as a departure would have set it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "movement.hpp"
#include "state.hpp"
#include "world.hpp"
#include "world/routes.hpp"

namespace sim::testing {

struct RoadLeg {
  ids::Edge edge;
  ids::Mkt to;      // the place at the edge's end
  double days = 0;  // what the edge takes
};

// A trip from `from` along `legs` on a stored route, begun on the state's day. Each edge
// is laid from its leg's start to its end; every later leg's days are written into its route, laden and light, both ways, so that the road reckons
// them alike. The first leg's days are the trip's own.
inline movement::Trip trip_along(world::World& world, state::State& state, ids::Mkt from,
                                 const std::vector<RoadLeg>& legs) {
  std::vector<ids::Edge> edges;
  ids::Mkt at = from;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    world::Route& r = world.routes[legs[i].edge.i()];
    r.a = at;
    r.b = legs[i].to;
    if (i > 0) r.laden_days = r.light_days = {legs[i].days, legs[i].days};
    edges.push_back(legs[i].edge);
    at = legs[i].to;
  }
  movement::Trip t;
  t.from = from;
  t.to = at;
  t.route = movement::Stored{state.movement.list(edges)};
  if (!legs.empty()) {
    t.edge = legs.front().edge;
    t.days_left = t.leg_days = legs.front().days;
  }
  t.departed = t.leg_began = state.day;
  return t;
}

// Lays the world's links and path tables over its routes as they now stand.
inline void lay_paths(world::World& world) {
  const std::size_t grid = std::max<std::size_t>(world.market_count, world.province_count);
  auto links = world::build::route_links(world.routes, grid);
  ASSERT_TRUE(links) << links.error().message;
  world.route_link_starts = links->starts;
  world.route_links = links->links;
  world.paths = world::paths::Paths::build(grid, world.province_count, world.routes,
                                           world.route_link_starts, world.route_links);
}

// What a departure sends ahead: the cargo heads to the trip's end.
template <class Lines>
void send_ahead(state::State& state, const movement::Trip& trip, const Lines& lines) {
  const std::vector<movement::Load> cargo = movement::loads(lines);
  state.movement.heading_to(trip.to, cargo);
}

}  // namespace sim::testing
