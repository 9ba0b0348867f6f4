#include "people/regard/refusing.hpp"

namespace sim::people::regard {

std::optional<Refusal> refusing(const world::World&, const state::State&, std::uint32_t,
                                ids::HouseIx, std::uint8_t) {
  return std::nullopt;
}

}  // namespace sim::people::regard
