#include "border/commercial.hpp"

namespace sim::border::commercial {

std::optional<ids::Mkt> visitor(const world::World&, std::string_view) { return std::nullopt; }

bool is_open(const state::State&, ids::Mkt) { return false; }

}  // namespace sim::border::commercial
