#include "people/oversight/watch.hpp"

namespace sim::people::oversight {

std::optional<std::uint32_t> watcher(const world::World&, const state::State&, ids::HouseIx,
                                     ids::Mkt, std::optional<std::uint32_t>) {
  return std::nullopt;
}

}  // namespace sim::people::oversight
