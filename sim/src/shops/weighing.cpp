#include "shops/weighing.hpp"

#include <boost/json.hpp>

namespace sim::shops::weighing {

boost::json::value Year::view(ids::Mkt, bool) const { return boost::json::object{}; }

std::vector<std::pair<ids::Mkt, const Record*>> open_of(const state::State&,
                                                        const trading_party::TradingParty&) {
  return {};
}

std::vector<std::pair<ids::Mkt, Year>> closed_of(const state::State&,
                                                 const trading_party::TradingParty&) {
  return {};
}

}  // namespace sim::shops::weighing
