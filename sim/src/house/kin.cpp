#include "house/kin.hpp"

#include <fmt/format.h>

#include "house/kin_rec.hpp"
#include "state.hpp"

namespace sim::house::kin {

std::string house_tag(const state::State& state, std::uint32_t kin) {
  const std::uint32_t h = house_bits(kin);
  if (h >= state.houses.size()) return "?";
  return state.houses.list[h].id;
}

std::string wire_id(const state::State& state, ids::HouseIx shown, std::uint32_t kin) {
  if (is_house_kin(kin)) return fmt::format("{}-k{}", house_tag(state, kin), ordinal(kin));
  return fmt::format("{}-n{}", state.houses[shown].id, kin);
}

}  // namespace sim::house::kin
