#pragma once
// Loans between houses by letter, and trips they pool.
#include <cstdint>
#include <optional>
#include <string>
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

namespace sim::letters {

// A loan by letter; status 0 open, 1 defaulted, 2 repaid, 3 void.
struct Loan {
  std::uint32_t number = 0;
  std::optional<ids::HouseIx> borrower;     // a great house; none for a merchant household
  std::optional<ids::HouseIx> lender_house;  // else the lender is a merchant household
  ids::Id lender_household;
  std::uint8_t status = 0;
  std::int32_t due = 0;
};

// The letters' loans in list order. None are kept yet.
std::vector<Loan> loans(const state::State& state);
// The loan as the views show it. Not drawn yet: an empty object.
boost::json::value loan_ts(const state::State& state, const Loan& loan);
// What the borrower owes on the day. Not reckoned yet: 0.
std::uint64_t loan_balance(const world::World& world, const Loan& loan, std::int32_t day);

// A trip pooled by two houses; status 0 buying, 1 carrying, 2 done, 3 void.
struct Trip {
  ids::HouseIx leader;
  std::optional<ids::HouseIx> partner_house;  // else a merchant household
  ids::Id partner_household;
  ids::Mkt market;
  std::uint8_t status = 0;
  std::int64_t owed = 0;
  std::int32_t due = 0;
};

// The pooled trips in list order. None are kept yet.
std::vector<Trip> trips(const state::State& state);
// The trip as the views show it. Not drawn yet: an empty object.
boost::json::value trip_ts(const world::World& world, const state::State& state, const Trip& trip);

}  // namespace sim::letters
