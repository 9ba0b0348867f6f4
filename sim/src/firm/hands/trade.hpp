#pragma once
// What a house's hired hands bring to its trade. The hands are not kept yet: no hand is
// found.
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm::hands {

// The goods practice of the hand with that id serving the house; none when there is none.
std::optional<double> goods_practice(const state::State& state, ids::HouseIx house,
                                     std::uint32_t man);
// The name of the hand with that id serving the house.
std::optional<std::string> name_of(const state::State& state, ids::HouseIx house,
                                   std::uint32_t man);

}  // namespace sim::firm::hands
