#include "missions/taken.hpp"

namespace sim::missions::taken {

std::optional<AimRun> current_run(const state::State&) { return std::nullopt; }

std::vector<AimRun> closed_runs(const state::State&) { return {}; }

std::vector<std::uint32_t> heirs(const state::State&, ids::HouseIx) { return {}; }

std::optional<std::string> lacks(const world::World&, const state::State&, ids::HouseIx,
                                 std::size_t, std::size_t) {
  return std::nullopt;
}

bool wants_heir(const world::World&, std::size_t) { return false; }

std::pair<std::string, std::string> title(const world::World&, std::size_t) { return {}; }

std::optional<std::string> reason(std::string_view) { return std::nullopt; }

}  // namespace sim::missions::taken
