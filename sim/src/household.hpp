#pragma once
// The great houses' households.
#include "ids.hpp"
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::household {

// The households' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);


// The exam record of a house's line.
struct Lineage {
  std::uint32_t juren = 0;   // passes of the prefectural exam
  std::uint32_t jinshi = 0;  // men who became jinshi and took office
};
// The house's lineage row; none while the households keep no rows.
std::optional<Lineage> lineage(const state::State& state, ids::HouseIx house);

// A marriage alliance of a house: partner 0 a family of a class (family 0 commoner,
// 1 gentry, 2 official), 1 a graduate, 2 a great house, 3 a merchant household, 4 a clan.
struct Alliance {
  std::uint8_t partner = 0;
  std::uint8_t family = 0;
};
// The house's marriage alliances. No marriages are kept yet: none.
std::vector<Alliance> alliances(const state::State& state, ids::HouseIx house);

// Ends the house's line for that reason. The households keep no lines yet: the house is
// only marked ended today and its score fixed.
Status end_line_as(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house, std::string_view reason);
}  // namespace sim::household
