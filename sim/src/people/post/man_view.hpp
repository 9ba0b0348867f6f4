#pragma once
// Where a man is posted, as the views show it.
#include <cstdint>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::people::post {

// The man's post. Not drawn yet: null.
boost::json::value man_json(const state::State& state, ids::HouseIx house, std::uint32_t man);

}  // namespace sim::people::post
