#include "loans/merchant_stock.hpp"

namespace sim::loans::merchants {

ids::Qty free_stock(const state::State&, ids::Id, std::uint8_t, ids::Good) { return 0; }

}  // namespace sim::loans::merchants
