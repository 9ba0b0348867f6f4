#include "house/receipt.hpp"

#include <boost/json.hpp>

namespace sim::house::receipt {

boost::json::object Holdings::since(const Holdings&, const Holdings&) { return {}; }

Holdings holdings(const world::World&, const state::State&, ids::HouseIx) { return {}; }

void keep(const world::World&, state::State&, ids::HouseIx, const sim::orders::Order&,
          const sim::orders::Outcome&, const boost::json::object&) {}

}  // namespace sim::house::receipt
