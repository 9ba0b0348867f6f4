#include "history/edges.hpp"

#include <algorithm>

#include "world.hpp"

namespace sim::history {

Result<std::vector<ids::Edge>> edges_of(const world::World& world,
                                        std::span<const PlacePair> pairs,
                                        std::span<const ids::Mkt> provinces,
                                        std::optional<std::span<const world::Mode>> modes) {
  std::vector<ids::Edge> out;
  for (const PlacePair& pair : pairs) {
    const auto a = world.market_index.find(pair[0]);
    const auto b = world.market_index.find(pair[1]);
    std::optional<ids::Edge> found;
    if (a != world.market_index.end() && b != world.market_index.end()) {
      for (std::size_t i = 0; i < world.routes.size(); ++i) {
        const world::Route& r = world.routes[i];
        if ((r.a == a->second && r.b == b->second) || (r.a == b->second && r.b == a->second)) {
          found = ids::Edge{static_cast<std::uint32_t>(i)};
          break;
        }
      }
    }
    if (!found) return err("history: no route {}–{}", pair[0], pair[1]);
    out.push_back(*found);
  }
  if (!provinces.empty()) {
    for (std::size_t i = 0; i < world.routes.size(); ++i) {
      const world::Route& r = world.routes[i];
      const bool ends = std::find(provinces.begin(), provinces.end(), r.a) != provinces.end() ||
                        std::find(provinces.begin(), provinces.end(), r.b) != provinces.end();
      const bool mode = !modes || std::find(modes->begin(), modes->end(), r.mode) != modes->end();
      if (ends && mode) out.push_back(ids::Edge{static_cast<std::uint32_t>(i)});
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace sim::history
