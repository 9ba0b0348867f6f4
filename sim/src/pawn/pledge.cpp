#include "pawn/pledge.hpp"

namespace sim::pawn::pledge {

std::optional<std::size_t> index(const world::World&, ids::Good) { return std::nullopt; }

}  // namespace sim::pawn::pledge
