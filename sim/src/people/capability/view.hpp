#pragma once
// A man's practice (road, goods, accounts) as the views show it.
#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::house::kin {
struct Kin;
}

namespace sim::people::capability {

// The kin's practice against the world's capability table. Not drawn yet: null.
boost::json::value json(const house::kin::Kin& kin, const world::World& world);

}  // namespace sim::people::capability
