#include "shops/held.hpp"

namespace sim::shops {

ids::Qty held_at(const state::State& /*state*/, ids::Mkt /*market*/, ids::Good /*good*/) {
  return 0;
}

}  // namespace sim::shops
