#include "letters/house_loans.hpp"

#include <boost/json.hpp>

namespace sim::letters {

std::vector<Loan> loans(const state::State&) { return {}; }

boost::json::value loan_ts(const state::State&, const Loan&) { return boost::json::object{}; }

std::uint64_t loan_balance(const world::World&, const Loan&, std::int32_t) { return 0; }

std::vector<Trip> trips(const state::State&) { return {}; }

boost::json::value trip_ts(const world::World&, const state::State&, const Trip&) {
  return boost::json::object{};
}

}  // namespace sim::letters
