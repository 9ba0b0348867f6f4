#pragma once
// How the house view names its men: kin, named men, hands and agents by their wire ids,
// and what a man is assigned to.
#include <cstdint>
#include <optional>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "orders/values_rec.hpp"

namespace sim::state {
struct State;
}
namespace sim::house {
struct House;
}

namespace sim::house::view {

// Null for no man; a kin id (top bit set) as "{tag of its house}-k{ordinal}", "?" for the
// tag when no house has that index; any other id as "{tag}-n{id}".
boost::json::value kin_ref(const state::State& state, std::string_view tag,
                           std::optional<std::uint32_t> man);

// Null for no man; the firm's name for the man when a house bears `tag`, else `kin_ref`.
boost::json::value man_ref(const state::State& state, std::string_view tag,
                           std::optional<std::uint32_t> man);

// {"type", ...} of what the man is set to do.
boost::json::value assignment_ts(const state::State& state, const house::House& house,
                                 const sim::orders::Assignment& assignment);

}  // namespace sim::house::view
