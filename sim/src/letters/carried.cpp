#include "letters/carried.hpp"

#include "state.hpp"

namespace sim::letters {
void convoy_carried(state::State&, ids::HouseIx, std::uint32_t, std::int64_t) {}
}  // namespace sim::letters
