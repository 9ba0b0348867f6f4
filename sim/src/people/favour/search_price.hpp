#pragma once
// An official who found hidden goods may name a price for looking away.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.hpp"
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

namespace sim::people::favour {

inline constexpr std::uint8_t kLetsPass = 1;    // the official lets the convoy pass
inline constexpr std::uint8_t kMatterPut = 3;   // a favour matter is put to the house

// The official's answer on goods worth `value` (with what lies ahead) and a fine of
// `fine`; any answer but kLetsPass and kMatterPut lets the search go on. Officials take no
// price yet: the search goes on.
Result<std::uint8_t> search_price(const world::World& world, state::State& state,
                                  derived::Derived& derived, ids::HouseIx house,
                                  ids::Mkt market, double value, double fine,
                                  const std::string& official, std::uint32_t convoy,
                                  std::string_view act, std::uint32_t subject);

}  // namespace sim::people::favour
