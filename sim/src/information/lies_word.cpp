#include "information/lies_word.hpp"

#include "orders_rec.hpp"

namespace sim::information::lies {

Result<orders::Outcome> buy_word(const world::World&, state::State&, derived::Derived&,
                                 ids::HouseIx, ids::Mkt, orders::WordSeller, bool, bool) {
  return orders::Outcome::refused("buyWord: not available yet");
}

Result<orders::Outcome> plant_news(const world::World&, state::State&, ids::HouseIx,
                                   const orders::PlantTarget&, ids::Mkt, ids::Good, double,
                                   bool) {
  return orders::Outcome::refused("plantNews: not available yet");
}

}  // namespace sim::information::lies
