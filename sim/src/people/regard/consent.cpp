#include "people/regard/consent.hpp"

namespace sim::people::regard {

bool consents(const world::World&, const state::State&, ids::HouseIx, std::uint32_t,
              std::string_view, double) {
  return true;
}

void refused_official(const world::World&, state::State&, ids::HouseIx, std::uint32_t) {}

}  // namespace sim::people::regard
