#include "information/market_book.hpp"

namespace sim::information::market_book {

void sale(const world::World&, state::State&, ids::Holder, const market::Lot&,
          const market::Deal&, const market::curve::Curve&, double) {}

}  // namespace sim::information::market_book
