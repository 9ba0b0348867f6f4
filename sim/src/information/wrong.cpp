#include "information/wrong.hpp"

namespace sim::information::wrong {

void house_prices(const world::World&, const state::State&, ids::HouseIx, ids::Mkt,
                  std::vector<Belief>& out) {
  out.clear();
}

}  // namespace sim::information::wrong
