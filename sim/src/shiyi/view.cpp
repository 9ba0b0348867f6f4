#include "shiyi/view.hpp"

#include <boost/json.hpp>

namespace sim::shiyi {

std::vector<Loan> loans_of(const state::State&, ids::HouseIx) { return {}; }

}  // namespace sim::shiyi

namespace sim::shiyi::view {

boost::json::value loan_json(const state::State&, ids::HouseIx, const Loan&,
                             const world::World&) {
  return boost::json::object{};
}

}  // namespace sim::shiyi::view
