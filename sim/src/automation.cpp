#include "automation.hpp"

#include <boost/json.hpp>

#include "orders_rec.hpp"

namespace sim::automation {

Status automate_houses(const world::World&, state::State&, derived::Derived&) { return {}; }

void lay_round(const world::World&, state::State&, ids::HouseIx) {}

std::vector<orders::Order> automate_with_round(const world::World&, state::State&,
                                               derived::Derived&, ids::HouseIx,
                                               std::optional<std::uint8_t>, bool) {
  return {};
}

boost::json::value finance_view(const world::World&, const state::State&,
                                const derived::Derived&, ids::HouseIx) {
  boost::json::object o;
  o["uses"] = boost::json::array{};
  o["sources"] = boost::json::array{};
  return o;
}

}  // namespace sim::automation
