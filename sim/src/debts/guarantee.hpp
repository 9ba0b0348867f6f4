#pragma once
// Guarantees one house stands for another's vault loans.
#include <cstdint>
#include <vector>

#include <boost/json/fwd.hpp>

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

namespace sim::debts::guarantee {

struct Guarantee {
  ids::HouseIx guarantor;
  ids::HouseIx borrower;
  std::int32_t end = 0;
  std::vector<std::uint32_t> loans;  // the borrower's vault loans it covers
};

// The guarantees in order. None are kept yet.
std::vector<Guarantee> guarantees(const state::State& state);
// The guarantee as the views show it. Not drawn yet: an empty object.
boost::json::value view_of(const state::State& state, const Guarantee& guarantee);

}  // namespace sim::debts::guarantee
