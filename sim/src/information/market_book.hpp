#pragma once
// The market book: what is seen to arrive at, sell into and land at each market.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::market {
struct Lot;
struct Deal;
}  // namespace sim::market
namespace sim::market::curve {
struct Curve;
}

namespace sim::information::market_book {

// Records a sale of `deal` (units and proceeds) by `seller` into the lot's market, with
// the cell's curve and its stock in units before the sale. The book keeps no sales yet,
// so nothing is recorded.
void sale(const world::World& world, state::State& state, ids::Holder seller,
          const market::Lot& lot, const market::Deal& deal, const market::curve::Curve& curve,
          double stock_before);

}  // namespace sim::information::market_book
