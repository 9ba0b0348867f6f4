#pragma once
// A house convoy waiting out a storm in port.
#include <cstdint>
#include <optional>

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

namespace sim::sea::storms {

struct ConvoyKey {
  ids::HouseIx house;
  std::uint32_t convoy = 0;
};

struct Shelter {
  ids::Mkt port;
  std::int32_t until = 0;  // the last day of the wait
};

// The shelter the convoy has taken. No convoy takes shelter yet: none.
std::optional<Shelter> sheltered(const state::State& state, ConvoyKey convoy);

}  // namespace sim::sea::storms
