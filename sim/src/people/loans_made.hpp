#pragma once
// Loans a house has made to persons, and kinsmen it has hired on.
#include <cstdint>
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

namespace sim::people::loans {

struct PersonLoan {
  std::uint32_t number = 0;
  std::string person;  // the borrower's key
  ids::Mkt market;
  std::int64_t amount = 0;
  std::int32_t lent = 0;
  std::int32_t due = 0;
};

// The loans the house has made to persons, in list order. None are kept yet.
std::vector<PersonLoan> made_by(const state::State& state, ids::HouseIx house);

// A line of the regard register for a kinsman hired on.
struct KinsmanHire {
  std::string person;
  std::uint32_t hand = 0;
  std::int32_t end = 0;
};

// The house's kinsman-hire lines in register order. None are kept yet.
std::vector<KinsmanHire> kinsman_hires(const state::State& state, ids::HouseIx house);

}  // namespace sim::people::loans
