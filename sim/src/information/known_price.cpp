#include "information/known_price.hpp"

namespace sim::information {

double known_price(const world::World&, const state::State&, ids::HouseIx, ids::Mkt, ids::Good) {
  return 0;
}

}  // namespace sim::information
