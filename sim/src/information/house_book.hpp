#pragma once
// What a house knows of the markets: when it last heard from each, who tells it, and the goods it knows to stand there.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::information {

// The day of the house's latest report from each market; empty while it keeps none.
// Reports are not kept per house yet: empty.
std::vector<std::int32_t> known_as_of(const state::State& state, ids::HouseIx house);

// The goods the house knows to stand above 0 at the market, with their amounts. Not kept
// yet: none.
std::vector<std::pair<ids::Good, double>> known_standing(const state::State& state,
                                                         ids::HouseIx house, ids::Mkt market);

// One who tells the house the news.
struct Teller {
  std::uint32_t id = 0;
};
// The house's tellers in order. None are kept yet.
std::vector<Teller> tellers_of(const state::State& state, ids::HouseIx house);

}  // namespace sim::information::reckon

namespace sim::information::book {

// The teller as the house record shows him. Not drawn yet: null.
boost::json::value teller_json(const state::State& state, ids::HouseIx house,
                               const Teller& teller);

}  // namespace sim::information::book

namespace sim::information::wrong {

// The report the house would read of the market, by the report age weighting; none while
// reports are not kept per house.
std::optional<std::uint64_t> report_for_house(const state::State& state, ids::HouseIx house,
                                              ids::Mkt market, double age_weight);
// Whether a false report of that key was planted for the house at the market. The
// register of planted reports is not kept yet: false.
bool planted(const state::State& state, std::uint64_t report, ids::HouseIx house, ids::Mkt market);

}  // namespace sim::information::wrong

namespace sim::information::reckon {

// What the house reckons of its trade. Not drawn yet: an empty object, so that callers can
// add to it.
boost::json::value view_json(const world::World& world, const state::State& state,
                             ids::HouseIx house);

}  // namespace sim::information::reckon
