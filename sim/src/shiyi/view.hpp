#pragma once
// A house's loans from the state trade bureau as its views show them.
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

namespace sim::shiyi {

struct Loan {
  std::uint32_t number = 0;
  ids::Mkt market;
  std::int64_t balance = 0;
  std::int64_t interest_owed = 0;
  std::int32_t due = 0;
};

// The house's bureau loans in order. The bureau lends nothing yet: none.
std::vector<Loan> loans_of(const state::State& state, ids::HouseIx house);

}  // namespace sim::shiyi

namespace sim::shiyi::view {

// The loan as the views show it. Not drawn yet: an empty object, so that callers can add
// to it.
boost::json::value loan_json(const state::State& state, ids::HouseIx house, const Loan& loan,
                             const world::World& world);

}  // namespace sim::shiyi::view
