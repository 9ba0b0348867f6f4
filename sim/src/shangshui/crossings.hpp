#pragma once
// The commercial-tax stations a path crosses, and what they take.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "ids.hpp"
#include "movement_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::shangshui {

// One station on a path: its two amounts and its market.
struct Crossing {
  double levy = 0;
  double value = 0;
  ids::Mkt market;
};

// The stations on `path` from `from` to `to` for the cargo. No station is kept yet, so a
// path crosses none.
std::vector<Crossing> crossings_at(const world::World& world, const state::State& state,
                                   ids::Mkt from, ids::Mkt to, std::span<const ids::Edge> path,
                                   std::span<const movement::Load> cargo,
                                   const std::function<double(std::span<const movement::Load>)>& value);
// The tax due at the stations.
double crossings_due(const world::World& world, const state::State& state,
                     std::span<const Crossing> crossings);

}  // namespace sim::shangshui
