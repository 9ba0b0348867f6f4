#include "agency/trade.hpp"

namespace sim::agency {

Cut trade_cut(const world::World&, const state::State&, ids::HouseIx, std::uint32_t) { return {}; }

Result<std::int64_t> pocket(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                            std::uint32_t, double, ledger::Kind) {
  return std::int64_t{0};
}

}  // namespace sim::agency
