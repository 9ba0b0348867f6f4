#pragma once
// The life story of a man as the views tell it.
#include <cstdint>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house::kin {
struct Kin;
}

namespace sim::people::life {

// A kin's life, told against his house's head, seat and name. No story is told yet.
struct Life {};

Life kin_life(const world::World& world, const state::State& state, const house::kin::Kin& kin,
              std::uint32_t head, ids::Mkt seat, std::string_view house_name);

// The life as JSON: null while no story is told.
boost::json::value json(const Life& life);

}  // namespace sim::people::life
