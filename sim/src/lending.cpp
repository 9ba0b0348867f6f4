#include "lending_rec.hpp"

namespace sim::lending {

Lending Lending::make(const world::World& /*world*/) { return {}; }

}  // namespace sim::lending
