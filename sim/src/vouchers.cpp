#include "vouchers.hpp"

namespace sim::vouchers {

double value(const world::World&, const state::State&, ids::HouseIx) { return 0; }
double held(const state::State&, ids::HouseIx) { return 0; }
double worth(const world::World&, const state::State&) { return 0; }

void deal(const world::World& /*world*/, state::State& /*state*/) {}
Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

std::vector<KindRow> kinds(const world::World&, const state::State&) { return {}; }

double market_price(const world::World&, const state::State&, std::size_t) { return 0; }

double shop_spread(const world::World&) { return 0; }

}  // namespace sim::vouchers
