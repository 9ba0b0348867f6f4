#pragma once
// Who draws a stock of rent.
#include <compare>
#include <cstdint>
#include <variant>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::state {
struct State;
}

namespace sim::production::rent {

// The state's own land: estates forfeited by failed agents and pledges it took over.
struct StateOwner {
  SIM_NO_FIELDS()
  auto operator<=>(const StateOwner&) const = default;
};
// The court's land in the province.
struct CourtOwner {
  SIM_NO_FIELDS()
  auto operator<=>(const CourtOwner&) const = default;
};

// By variant: a non-player merchant agent, a great house, a holder row named directly,
// the state, the court. Ordered by variant, then payload; saved as the variant number
// followed by the payload.
using Owner = std::variant<ids::Id, ids::HouseIx, ids::Holder, StateOwner, CourtOwner>;

// What the owner's rent rights are worth. No rent rights are kept yet: 0.
std::int64_t value(const state::State& state, const Owner& owner);

}  // namespace sim::production::rent
