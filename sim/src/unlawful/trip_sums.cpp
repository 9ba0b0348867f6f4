#include "unlawful/trip_sums.hpp"

#include <boost/json.hpp>

namespace sim::unlawful {

boost::json::object sum_json(const Sum& sum) {
  boost::json::object o;
  o["keeps"] = sum.keeps;
  o["p"] = sum.p;
  o["reward"] = sum.reward;
  o["redeem"] = sum.redeem;
  o["man"] = sum.man;
  o["standing"] = sum.standing;
  return o;
}

std::vector<TripAct> trip_sums(const world::World&, const state::State&, ids::Mkt, ids::Mkt,
                               std::span<const movement::Load>, const trading_party::ActTerms&) {
  return {};
}

std::optional<std::uint8_t> act_degree(const world::World&, std::string_view) {
  return std::nullopt;
}

}  // namespace sim::unlawful
