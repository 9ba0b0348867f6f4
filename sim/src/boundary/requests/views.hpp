#pragma once
// The pieces of the requests' answers that are worked out from plain lists, so that
// each can be checked on a list of its own.
#include <cstdint>
#include <span>
#include <vector>

#include <boost/json/fwd.hpp>

#include "fiscal.hpp"
#include "ids.hpp"

namespace sim::automation::reckoning {
struct Reckoning;
}
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::boundary::requests {

// The gap of largest magnitude, scanning in area order: a gap replaces the one kept only
// when it is strictly larger, so of two equal magnitudes the earlier stands. 0 for none.
std::int64_t largest_gap(std::span<const std::int64_t> gaps);

// The court's last 24 monthly records, oldest first: {"month", "level", "mint"}, a level
// that is not finite as null.
boost::json::value court_history(std::span<const fiscal::CourtMonth> records);

// One listed house of the realm before it is graded: its seat and its estate.
struct Ranked {
  ids::Mkt seat;
  double estate = 0;
};
// The listing order (seat ascending, then estate descending by the floats' total order,
// ties in list order) and, in that order, each entry's grade within its seat counted from
// 1. The answer is the list positions in listing order, with their grades.
std::vector<std::pair<std::size_t, std::uint32_t>> grade(std::span<const Ranked> houses);

// The member "books" of the house's view, drawn with its books; null when the view has
// none.
boost::json::value house_books(const world::World& world, const state::State& state,
                               const derived::Derived& derived, ids::HouseIx house);

// The steward's answer for the reckoning of one system of the house: {"day", "system",
// "orders", "trips", "contracts", "reasons", "rate", "uses"} and, in finance, "sources"
// and "borrow" when a verdict was given. `finance` is the house's finance picture, read in
// the finance system only.
boost::json::value steward_answer(const world::World& world, const state::State& state,
                                  ids::HouseIx house,
                                  const automation::reckoning::Reckoning& reckoning,
                                  const boost::json::value& finance);

}  // namespace sim::boundary::requests
