#pragma once
// The vouchers a house holds and owes, by kind.
#include <string>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::vouchers {

struct Holding {
  double held = 0;
  double due = 0;
};

// The ids of the voucher kinds the era lists, in its order.
std::vector<std::string> kind_ids(const world::World& world);
// What the house holds and owes of the kind; 0 and 0 when it never held any. Not kept
// yet: 0 and 0.
Holding holding(const state::State& state, ids::HouseIx house, std::size_t kind);

}  // namespace sim::vouchers
