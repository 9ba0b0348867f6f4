#pragma once
// The pawnshops of the realm and their owners.
#include <cstdint>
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

namespace sim::pawn {

struct Pawnshop {
  std::uint32_t number = 0;
  ids::HouseIx owner;
  ids::Mkt market;
  ids::Holder holder;  // its cash
  std::int64_t lent = 0;        // out now
  std::int64_t lent_total = 0;  // since it opened
  std::int64_t interest = 0;
  std::int64_t defaults = 0;
};

// The realm's pawnshops in list order. No pawnshop is kept yet: none.
std::vector<Pawnshop> pawnshops(const state::State& state);

}  // namespace sim::pawn
