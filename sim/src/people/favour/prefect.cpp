#include "people/favour/prefect.hpp"

namespace sim::people::favour {

std::optional<std::string> prefect(const world::World&, const state::State&, ids::Mkt) {
  return std::nullopt;
}

std::optional<household::Home> prefect_home(const world::World&, const state::State&, ids::Mkt) {
  return std::nullopt;
}

}  // namespace sim::people::favour
