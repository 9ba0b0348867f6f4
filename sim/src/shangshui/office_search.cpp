#include "shangshui/office_search.hpp"

namespace sim::shangshui {

const HiddenTerms* hidden_terms(const world::World&) { return nullptr; }

std::optional<ids::Mkt> offices_always_act(const world::World&) { return std::nullopt; }

}  // namespace sim::shangshui

namespace sim::shangshui::penalty {

Result<std::optional<Finding>> search(const world::World&, state::State&, ids::HouseIx,
                                      std::uint32_t, ids::Mkt, double) {
  return std::optional<Finding>{};
}

}  // namespace sim::shangshui::penalty
