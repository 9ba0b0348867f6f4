#include "unlawful/to_state.hpp"

namespace sim::unlawful {

void to_state(const world::World&, state::State&, derived::Derived&, ids::Mkt, ids::Good,
              ids::Qty) {}

}  // namespace sim::unlawful
