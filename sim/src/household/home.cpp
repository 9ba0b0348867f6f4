#include <fmt/format.h>

#include "core/result.hpp"
#include "firm.hpp"
#include "household/home_rec.hpp"
#include "merchants/household.hpp"
#include "state.hpp"

namespace sim::household {

std::string Home::tag(const state::State& state) const {
  if (const auto* g = std::get_if<home::Great>(&who)) return state.houses[g->house].id;
  if (const auto* m = std::get_if<home::Merchant>(&who)) {
    const std::optional<merchants::household::Mark> mark =
        merchants::household::mark(state, m->agent);
    // A household the merchants' tables do not name reads like a house that is missing.
    if (!mark) return "a?";
    return fmt::format("a{}{}", mark->letter, mark->number);
  }
  fatal("an outside family has no tag");
}

std::string Home::kin_tag(const state::State& state, std::uint32_t kin) const {
  if (const auto* g = std::get_if<home::Great>(&who)) return firm::man_tag(state, g->house, kin);
  return fmt::format("{}-n{}", tag(state), kin);
}

}  // namespace sim::household
