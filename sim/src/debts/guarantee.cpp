#include "debts/guarantee.hpp"

#include <boost/json.hpp>

namespace sim::debts::guarantee {

std::vector<Guarantee> guarantees(const state::State&) { return {}; }

boost::json::value view_of(const state::State&, const Guarantee&) { return boost::json::object{}; }

}  // namespace sim::debts::guarantee
