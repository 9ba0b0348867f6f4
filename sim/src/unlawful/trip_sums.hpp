#pragma once
// The unlawful acts a trip with its cargo would commit.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/fwd.hpp>

#include "ids.hpp"
#include "movement_rec.hpp"
#include "unlawful/plan_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::trading_party {
struct ActTerms;
}

namespace sim::unlawful {

// A sum as the trip quote shows it: its keeps, chance and four charges.
boost::json::object sum_json(const Sum& sum);

struct TripAct {
  std::string act;
  double units = 0;
  Sum sum;
};

// The acts of a trip from `from` to `to` with the cargo. The laws on trips are not read
// yet: a trip commits none.
std::vector<TripAct> trip_sums(const world::World& world, const state::State& state,
                               ids::Mkt from, ids::Mkt to, std::span<const movement::Load> cargo,
                               const trading_party::ActTerms& weighing);

// The degree of the named act in the world's list of unlawful acts; none when the list
// does not name it, as no list is read yet.
std::optional<std::uint8_t> act_degree(const world::World& world, std::string_view act);

}  // namespace sim::unlawful
