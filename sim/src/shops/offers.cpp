#include "shops/offers.hpp"

namespace sim::shops::offers {

bool possible(std::uint64_t, const state::State&, ids::Mkt) { return false; }

}  // namespace sim::shops::offers
