#include "people/post/hours.hpp"

namespace sim::people::post::hours {

Status hour(const world::World&, state::State&, derived::Derived&, std::uint8_t) { return {}; }

}  // namespace sim::people::post::hours
