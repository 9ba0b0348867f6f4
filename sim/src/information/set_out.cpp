#include "information/set_out.hpp"

namespace sim::information::talk {

void set_out(const world::World&, state::State&, ids::Mkt) {}

}  // namespace sim::information::talk

namespace sim::information::market_book {

void departure(const world::World&, state::State&, ids::Mkt, ids::Mkt, double,
               std::span<const movement::Load>) {}

}  // namespace sim::information::market_book
