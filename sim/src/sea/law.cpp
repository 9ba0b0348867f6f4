#include "sea/law.hpp"

namespace sim::sea::law {

Status check(const world::World& /*world*/, const movement::TravelWorld& /*travel*/) { return {}; }

}  // namespace sim::sea::law
