#include "information/convoy_arrived.hpp"

namespace sim::information::book {

void arrived(const world::World&, state::State&, ids::HouseIx, std::size_t) {}

}  // namespace sim::information::book

namespace sim::information::reckon {

void arrived(const world::World&, state::State&, ids::HouseIx, std::size_t,
             std::span<const movement::Load>) {}

}  // namespace sim::information::reckon
