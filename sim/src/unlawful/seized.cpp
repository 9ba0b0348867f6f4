#include "unlawful/seized.hpp"

namespace sim::unlawful {

void to_state(const world::World&, state::State&, derived::Derived&, ids::Mkt, ids::Good,
              ids::Qty) {}

trading_party::ActTerms weigh_convoy(const world::World&, const state::State&, ids::HouseIx,
                                     bool, std::uint32_t) {
  return trading_party::ActTerms{};
}

}  // namespace sim::unlawful
