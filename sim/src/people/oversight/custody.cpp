#include "people/oversight/custody.hpp"

namespace sim::people::oversight {

std::vector<std::pair<ids::Good, ids::Qty>> custody_of(const state::State&, ids::HouseIx) {
  return {};
}

}  // namespace sim::people::oversight
