#pragma once
// The trip quote: what sending a standing convoy to a market would cost and risk, with the
// largest share of a list of purchases at its market that the house can pay together
// with the trip. Nothing in the state changes.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <boost/json/fwd.hpp>

#include "bands/assess.hpp"
#include "core/result.hpp"
#include "ids.hpp"
#include "unlawful/trip_sums.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::house::quote {

// The goods to buy first and how many units of each are wished, by good index.
using BuyList = std::vector<std::pair<ids::Good, double>>;

struct Purchase {
  ids::Qty qty = 0;
  ids::Good good;
  std::int64_t cost = 0;  // the goods' and the broker's bills
};

struct Quote {
  std::vector<Purchase> purchases;
  std::vector<ids::Edge> path;
  std::vector<unlawful::TripAct> acts;
  bands::Assessment bands;
  double share = 0;
  std::int64_t reserve = 0;
  std::int64_t freight = 0;
  std::int64_t transit = 0;
  double days = 0;
  std::int64_t leader_keep = 0;
  std::int64_t toll = 0;
  double storm_cost = 0;
  bool payable = false;
  bool own_boats = false;
};

// The quote for the house's standing convoy `convoy` (its id) to `to`, buying first the
// largest payable share of `buy`; none when the trip cannot be quoted.
std::optional<Quote> trip(const world::World& world, const state::State& state,
                          derived::Derived& derived, ids::HouseIx house, std::uint32_t convoy,
                          ids::Mkt to, const BuyList& buy);

// The request's arguments: "convoy" (its wire id), "to" and the optional "buy".
struct Request {
  std::uint32_t convoy = 0;
  ids::Mkt to;
  BuyList buy;
};
Result<Request> read_request(const world::World& world, const boost::json::value& args);

// The answer to the request: the quote's JSON, or null when there is none.
boost::json::value answer(const world::World& world, const state::State& state,
                          derived::Derived& derived, ids::HouseIx house,
                          const Request& request, const std::optional<Quote>& quote);

// Reads the request, quotes and answers.
Result<boost::json::value> trip_request(const world::World& world, const state::State& state,
                                        derived::Derived& derived, ids::HouseIx house,
                                        const boost::json::value& args);

}  // namespace sim::house::quote
