#pragma once
// The house trace: an optional diagnostic record of the derived caches that collects what
// the great houses decide and do, as JSON rows. Never saved.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "orders_rec.hpp"

namespace boost::json {
class value;
}
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house {
struct Convoy;
}

namespace sim::run::house_trace {

// The last trip quoted for a convoy, its JSON kept as text.
struct Quote {
  ids::Mkt from;
  ids::Mkt to;
  std::string json;
  bool operator==(const Quote&) const = default;
};

struct Trace {
  std::vector<std::string> rows;  // JSON texts, in the order added
  std::map<std::pair<ids::HouseIx, std::uint32_t>, Quote> quotes;  // by (house, convoy id)
  bool operator==(const Trace&) const = default;

  void row(const boost::json::value& value);
  // Stores the quote under (house, convoy), replacing an earlier one.
  void quote(ids::HouseIx house, std::uint32_t convoy, ids::Mkt from, ids::Mkt to,
             const boost::json::value& value);
  // Adds an order row; `at` names where the order was completed.
  void order(const state::State& state, ids::HouseIx house, const sim::orders::Order& order,
             const sim::orders::Outcome& outcome, std::string_view at);
  // Drops the convoy's quote and adds a departure row, with the quote when it named the
  // convoy's own markets.
  void departure(const state::State& state, const world::World& world, ids::HouseIx house,
                 const house::Convoy& convoy);
};

}  // namespace sim::run::house_trace
