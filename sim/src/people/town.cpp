#include "people/town.hpp"

#include <boost/json/value.hpp>

namespace sim::people::town {

double party_share(const world::World&, const state::State&, ids::Mkt, std::uint8_t,
                   ids::HouseIx) {
  return 0;
}

double office_search(const world::World&, const state::State&, ids::Mkt) { return 1; }

boost::json::value json(const world::World&, const state::State&, ids::Mkt, ids::HouseIx) {
  return boost::json::object{};
}

}  // namespace sim::people::town
