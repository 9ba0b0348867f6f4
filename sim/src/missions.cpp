#include "missions.hpp"

#include "missions/data_rec.hpp"
#include "world.hpp"

namespace sim::missions {

Status open_house(const world::World& /*world*/, state::State& /*state*/,
                  const Mission& /*mission*/) {
  return {};
}

const data::Plan* find(const world::World& world, std::string_view id) {
  for (const data::Plan& p : world.missions)
    if (p.id == id) return &p;
  return nullptr;
}

Status begin(const world::World&, state::State&, derived::Derived&, const data::Plan&) {
  return {};
}

bool deciding_run_open(const state::State&) { return false; }

Status answer_late(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

void ordered(state::State&, ids::HouseIx, const orders::Kind&) {}

void answer_prompts(state::State&, ids::HouseIx, const orders::Kind&) {}

bool awaiting(const world::World&, const state::State&) { return false; }

std::optional<ids::HouseIx> main_run_house(const state::State&) { return std::nullopt; }

std::vector<RunView> runs(const state::State&) { return {}; }

std::string award_of(const data::Plan&) { return {}; }
Result<std::string> preview(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                            std::string_view, std::string_view) {
  return std::string{};
}

}  // namespace sim::missions
