#include "house/law.hpp"

#include <bit>

#include <fmt/format.h>

#include "rng.hpp"
#include "state.hpp"

namespace sim::house::convoys {

namespace law_local {

// Ten-day periods, counted down for days before the era's first.
constexpr std::int32_t period_of(std::int32_t day) {
  return day >= 0 ? day / 10 : -((-(day + 1)) / 10) - 1;
}

}  // namespace law_local

LawDraw law_draw(const state::State& state, ids::HouseIx house,
                 std::optional<std::uint32_t> subject, ids::Mkt market, std::string_view act,
                 std::int32_t day, std::string_view purpose) {
  const std::string who =
      subject ? fmt::format("Some({})", *subject) : std::string("None");
  const std::string key = fmt::format("law|{}|{}|{}|{}|{}|{}", state.houses[house].id, who,
                                      market.v, act, law_local::period_of(day), purpose);
  // Only the stream's first output is wanted, so it is read off the fresh state.
  const rng::Rng stream = rng::seed_stream(state.draw_seed(), key);
  const std::uint32_t raw = std::rotl(stream.s1 * 5u, 7) * 9u;
  return LawDraw{raw, static_cast<double>(raw) * 0x1p-32};
}

}  // namespace sim::house::convoys
