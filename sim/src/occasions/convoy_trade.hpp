#pragma once
// The occasions a convoy's buying, selling and collecting at a market may raise.
#include <cstddef>
#include <cstdint>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::occasions::convoy {

// No convoy occasions are drawn yet: each does nothing.
Status collect(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, ids::Mkt market, std::int64_t collected);
Status buy(const world::World& world, state::State& state, derived::Derived& derived,
           ids::HouseIx house, std::size_t convoy, std::int64_t spent, ids::Mkt market,
           ids::Good good);
Status sale(const world::World& world, state::State& state, derived::Derived& derived,
            ids::HouseIx house, std::size_t convoy, ids::Mkt market, ids::Good good,
            std::int64_t cash, std::int64_t credit);

}  // namespace sim::occasions::convoy
