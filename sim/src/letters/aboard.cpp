#include "letters/aboard.hpp"

namespace sim::letters {

ids::Qty others_aboard(const state::State&, ids::HouseIx, std::uint32_t, ids::Good) { return 0; }

}  // namespace sim::letters
