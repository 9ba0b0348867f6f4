#pragma once
// What of a house's warehouse stock may be sold, and the vault loans its pledged part pays.
#include <cstdint>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::debts::vault {

struct SaleStock {
  ids::Qty free = 0;
  ids::Qty pledged = 0;  // pledged to the house's vault loans
  bool operator==(const SaleStock&) const = default;
};

// The house's stock of the good in its warehouse at the market: free, and pledged at the
// vault. No pledges are kept yet: all of it is free.
SaleStock sale_stock(const state::State& state, ids::HouseIx house, ids::Mkt market,
                     ids::Good good);

// A sale of `sold` units, of which those beyond `free` were pledged, netted `net`: the
// house repays, from `payer`, its vault loans pledging this good here with their shares of
// it. The wen repaid. No pledges are kept yet: nothing.
Result<std::int64_t> repay_pledged(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                                   ids::Good good, ids::Qty free, ids::Qty sold, std::int64_t net,
                                   ids::Holder payer);

}  // namespace sim::debts::vault
