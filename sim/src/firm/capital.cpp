#include "firm/capital.hpp"

namespace sim::firm::capital {

Room Room::make(const world::World&, const state::State&) { return Room{}; }

void Room::town_start(ids::Mkt, const std::vector<ids::Id>&) {}

double Room::agent(std::uint32_t, std::uint32_t, ids::Mkt) const { return 0; }

}  // namespace sim::firm::capital
