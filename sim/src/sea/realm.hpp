#pragma once
// The realm's law of the sea: its acts on landings and its passages.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

namespace sim::sea::realm {

// The acts of the realm that apply to a landing on `day`. The realm's sea acts are not
// read yet, so none.
std::vector<std::string> landing_acts(const world::World& world, std::int32_t day);

// Judges the landing of venture `number` under `act`. Not built: nobody is judged.
Status judge(const world::World& world, state::State& state, derived::Derived& derived,
             std::string_view act, std::uint32_t number);

// The sailing windows of a passage, as days of the sea year, bounds included: the homeward
// second span (when `two_home`), the homeward first span, and the outbound span.
struct Passage {
  std::array<std::array<double, 2>, 3> windows{};
  bool two_home = false;
};

// The passage of the voyage route between a realm port and a place abroad, either way;
// none without a sea world or without such a voyage.
std::optional<Passage> passage(const world::World& world, ids::Mkt from, ids::Mkt to);

}  // namespace sim::sea::realm
