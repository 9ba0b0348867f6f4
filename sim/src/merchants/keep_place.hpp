#pragma once
// Where the men of a house convoy are kept for the day.
#include <optional>
#include <vector>

#include "ids.hpp"

namespace sim::house {
struct House;
struct Convoy;
}
namespace sim::world {
struct Route;
}

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::merchants::man_day {

// The market where the convoy's men lodge today; none when they need no lodging. The
// men's day is not reckoned yet: none.
std::optional<ids::Mkt> convoy_keep_place(const std::vector<world::Route>& routes,
                                          const house::House& house, const house::Convoy& convoy);

}  // namespace sim::merchants::man_day
