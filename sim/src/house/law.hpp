#pragma once
// The one draw that decides whether the law catches a house at something.
#include <cstdint>
#include <optional>
#include <string_view>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::house::convoys {

struct LawDraw {
  std::uint32_t raw = 0;  // the stream's first output
  double x = 0;           // raw × 2^-32, in [0, 1)
};

// The same house, subject, market, act, ten-day period and purpose give the same draw
// all game long, whatever happened in between, until the game rolls again. The event
// happens when `x` is below its chance. Changes nothing.
LawDraw law_draw(const state::State& state, ids::HouseIx house,
                 std::optional<std::uint32_t> subject, ids::Mkt market, std::string_view act,
                 std::int32_t day, std::string_view purpose);

}  // namespace sim::house::convoys
