#pragma once
// A kin of a house as the house view shows him, and the names of a character's traits.
#include <string_view>
#include <vector>

#include <boost/json/fwd.hpp>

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
namespace sim::people::character {
struct Character;
}

namespace sim::house::view {

// The trait names the character holds, in the fixed trait order.
std::vector<std::string_view> trait_names(const people::character::Character& character);

// The kin's object: who he is, his family, study and assignment, and, when the house is
// one of the state's, who rears him, his regard, consents, career and post.
boost::json::value kin_ts(const world::World& world, const state::State& state,
                          const house::House& house, const kin::Kin& kin);

}  // namespace sim::house::view
