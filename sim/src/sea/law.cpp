#include "sea/law.hpp"

namespace sim::sea::law {

Status check(const world::World& /*world*/, const movement::TravelWorld& /*travel*/) { return {}; }

std::vector<ids::Good> bought_whole(const state::State&, std::uint32_t) { return {}; }

}  // namespace sim::sea::law
