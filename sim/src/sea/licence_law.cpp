#include "sea/licence_law.hpp"

namespace sim::sea::law {

std::optional<std::string> application_refusal(const world::World&, const state::State&,
                                               ids::HouseIx, ids::Mkt, ids::Mkt, double) {
  return std::nullopt;
}

}  // namespace sim::sea::law
