#include "sea/storms/shelter.hpp"

namespace sim::sea::storms {

std::optional<Shelter> sheltered(const state::State&, ConvoyKey) { return std::nullopt; }

}  // namespace sim::sea::storms
