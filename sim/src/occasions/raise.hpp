#pragma once
// Occasions raised for a house by others. No occasions are played yet: raising one does
// nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::occasions {

// What an occasion is told about.
struct Bindings {
  std::uint32_t kind = 0;  // 42 an untaken court purchase, 43 a dearth
  ids::HouseIx house;
  std::optional<std::uint32_t> man;
  std::optional<std::string> giver;  // person key
  ids::Mkt market;
  std::optional<ids::Good> good;
  std::optional<double> amount;  // wen
  std::int32_t days = 0;
};

Status raise(const world::World& world, state::State& state, const Bindings& bindings);
// The same, told to the house as news of its town.
Status raise_told(const world::World& world, state::State& state, const Bindings& bindings);

}  // namespace sim::occasions
