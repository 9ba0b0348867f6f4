#pragma once
// The Xia's Xingqing: the lease a resident house holds there and the farm that feeds it.
// Neither the lease terms nor the regional accounts are kept yet.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::polities::xingqing {

// The era's lease terms of Xingqing: what a resident house opens with.
struct Terms {
  double opening_grain = 0;  // units of the place's grain good
};
std::optional<Terms> terms(const world::World& world);

// The Xingqing place of the Xia polity.
struct Place {
  ids::Good grain;
};
std::optional<Place> place(const world::World& world);

// Xingqing's resident house, when the game opened with one.
std::optional<ids::HouseIx> resident_house(const state::State& state);
// Records the house as Xingqing's resident house.
void set_resident(state::State& state, ids::HouseIx house);
// Stores the lease terms under the kin id, unless a lease is already stored under it.
void store_lease(state::State& state, std::uint32_t kin, const Terms& terms);

}  // namespace sim::polities::xingqing

namespace sim::polities::economy {

// Whether the state keeps regional accounts of the region ("xia").
bool has_region(const state::State& state, std::string_view region);
// The stock per good (millionths) of the region's account; none when there is no such
// account.
std::vector<ids::Qty>* account_stock(state::State& state, std::string_view region,
                                     std::string_view account);

}  // namespace sim::polities::economy
