#include "house/law.hpp"

#include "state.hpp"

namespace sim::house::convoys {

LawDraw law_draw(const state::State&, ids::HouseIx, std::optional<std::uint32_t>, ids::Mkt,
                 std::string_view, std::int32_t, std::string_view) {
  return LawDraw{};
}

}  // namespace sim::house::convoys
