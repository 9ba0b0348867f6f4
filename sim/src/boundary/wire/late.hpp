#pragma once
// What the order encoder shares with the encoding of the later kinds (hands and agents,
// land, kin, the northern trade, plans and situations): the encoding context, and the
// hooks the one dispatch hands those kinds to.
#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house {
struct House;
}
namespace sim::orders {
struct Kind;
}

namespace sim::boundary::wire {

// The inputs of one encoding. `index` is the house's place among the state's houses,
// found once by its tag; it is what man ids are matched on.
struct Ctx {
  const world::World& world;
  const state::State& state;
  const sim::house::House& house;
  ids::HouseIx index;
};

// Adds the members of a later kind to `out`, which already holds "type". False when the
// kind is not one of the later kinds (nothing is added then).
bool late_members(const Ctx& ctx, const sim::orders::Kind& kind, boost::json::object& out);

// The object of a "patchPlan" order: its stored patch parsed, with "type" set in it when
// it is an object; any other parsed value as it is. The kind is always a patchPlan.
boost::json::value patch_plan(const Ctx& ctx, const sim::orders::Kind& kind);

}  // namespace sim::boundary::wire
