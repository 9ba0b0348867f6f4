#include "people/post.hpp"

namespace sim::people::post {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::post
