#include "shops/stock.hpp"

namespace sim::shops {

std::vector<std::pair<ids::Good, ids::Qty>> house_stock(const state::State&, ids::HouseIx) {
  return {};
}

}  // namespace sim::shops
