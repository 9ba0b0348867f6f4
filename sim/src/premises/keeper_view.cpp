#include "premises/keeper_view.hpp"

namespace sim::premises::keeper {

std::optional<boost::json::value> view(const world::World&, const state::State&, ids::HouseIx,
                                       ids::Mkt) {
  return std::nullopt;
}

}  // namespace sim::premises::keeper
