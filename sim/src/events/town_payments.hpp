#pragma once
// Payments the events made to the officials of towns. The events pay none yet.
#include <cstdint>
#include <vector>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::events {

struct TownPayment {
  std::int64_t amount = 0;  // whole wen
  std::int32_t day = 0;
  ids::HouseIx house;
  ids::Mkt town;
};

// In the order they were made.
std::vector<TownPayment> town_payments(const state::State& state);

}  // namespace sim::events
