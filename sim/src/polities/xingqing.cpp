#include "polities/xingqing.hpp"

namespace sim::polities::xingqing {

std::optional<Terms> terms(const world::World&) { return std::nullopt; }

std::optional<Place> place(const world::World&) { return std::nullopt; }

std::optional<ids::HouseIx> resident_house(const state::State&) { return std::nullopt; }

void set_resident(state::State&, ids::HouseIx) {}

void store_lease(state::State&, std::uint32_t, const Terms&) {}

}  // namespace sim::polities::xingqing

namespace sim::polities::economy {

bool has_region(const state::State&, std::string_view) { return false; }

std::vector<ids::Qty>* account_stock(state::State&, std::string_view, std::string_view) {
  return nullptr;
}

}  // namespace sim::polities::economy
