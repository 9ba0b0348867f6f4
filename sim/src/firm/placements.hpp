#pragma once
// Capital placed with a house by others, and the hands a house hires.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

namespace sim::firm {

// Capital placed with a house.
struct Placement {
  std::uint32_t number = 0;
  std::optional<ids::HouseIx> holder;  // the great house holding it; none for others
  ids::Mkt market;
  std::int64_t amount = 0;
  std::int64_t principal = 0;
  double rate = 0;
  std::optional<double> share;  // of the profit
  bool defaulted = false;
  std::optional<std::string> placer;
  std::int32_t due = 0;
};

// The placed-capital records in order. None are kept yet.
std::vector<Placement> placements(const state::State& state);

// A hand the house hired.
struct Hand {
  std::uint32_t number = 0;
  std::string name;
  ids::Mkt market;
  std::int64_t wage = 0;
  std::int32_t until = 0;  // the day his hire ends
};

// The house's hand of that number, or none. Hands are not kept yet: none.
std::optional<Hand> hand_of(const state::State& state, ids::HouseIx house, std::uint32_t number);

}  // namespace sim::firm
