#pragma once
// Reading an order object (the JSON a request, a plan rule or the agent sends) into an
// order. The parse only reads the game: it returns the whole order or one message.
#include <cstdint>
#include <string_view>
#include <vector>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
#include "ids.hpp"
#include "orders_rec.hpp"
#include "shops_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::orders::protocol {

// One merchant household that can be addressed as "ah{number}".
struct Home {
  std::uint32_t merchant = 0;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

// The names the order objects use for houses and households, taken from the state just
// before a parse. The house names are views into the state: the tables live no longer
// than the state they were built from, and no longer than one parse.
struct Ids {
  std::vector<std::string_view> houses;  // the house's tag, by house index
  std::vector<Home> homes;

  static Ids state(const state::State& state);

  // A man of a house: "{house}-k{ordinal}" (kin), "{any}-h{n}" (hand) or "{any}-n{n}".
  Result<std::uint32_t> kin(std::string_view text) const;
  // A great house by its tag, or a merchant household as "ah{number}".
  Result<shops::Owner> home(std::string_view text) const;
};

// The record number at the end of a record id ("player-c7", "c7" and "7" alike).
Result<std::uint32_t> rec_of(std::string_view id);

// A system by its name in orders ("trade", "workshops", ...).
Result<System> system(std::string_view name);

// A market index read from a JSON value; `name` names it in messages and `bound` is the
// first index refused.
Result<ids::Mkt> market_index(const boost::json::value& v, std::string_view name,
                              std::size_t bound);

// The whole parse of one order object.
Result<Order> order(const world::World& world, const Ids& ids, const boost::json::value& v);

}  // namespace sim::orders::protocol
