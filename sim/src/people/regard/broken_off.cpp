#include "people/regard/broken_off.hpp"

namespace sim::people::regard {

void broken_off(const world::World&, state::State&, ids::HouseIx, ids::Mkt) {}

}  // namespace sim::people::regard
