#include "vouchers/house_view.hpp"

#include <boost/json.hpp>

#include "world.hpp"

namespace sim::vouchers {

std::vector<std::string> kind_ids(const world::World& world) {
  std::vector<std::string> out;
  const auto* vouchers = world.era.if_contains("vouchers");
  const auto* list =
      vouchers && vouchers->is_object() ? vouchers->get_object().if_contains("kinds") : nullptr;
  if (!list || !list->is_array()) return out;
  out.reserve(list->get_array().size());
  for (const auto& entry : list->get_array()) {
    const auto* id = entry.is_object() ? entry.get_object().if_contains("id") : nullptr;
    // The era's reader admits only kinds with a text id; anything else names no kind.
    if (id && id->is_string()) out.emplace_back(id->get_string());
  }
  return out;
}

Holding holding(const state::State&, ids::HouseIx, std::size_t) { return {}; }

}  // namespace sim::vouchers
