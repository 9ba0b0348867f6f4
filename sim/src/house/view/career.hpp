#pragma once
// An official's career as the house view shows it.
#include <optional>

#include <boost/json/value.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house {
struct House;
}
namespace sim::house::kin {
struct Kin;
}

namespace sim::house::view {

// The kin's career when he is an official; none otherwise. Careers are not drawn yet.
std::optional<boost::json::value> career_ts(const world::World& world, const state::State& state,
                                            const house::House& house, const kin::Kin& kin);

}  // namespace sim::house::view
