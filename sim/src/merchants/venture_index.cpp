#include "merchants/venture_index.hpp"

namespace sim::merchants {

const std::vector<ids::Id>& VentureIndex::ventures(ids::Id agent) const {
  static const std::vector<ids::Id> none;
  auto it = of.find(agent);
  return it == of.end() ? none : it->second;
}

VentureIndex index(const state::State&) { return VentureIndex{}; }

double out_on_ventures(const state::State&, const std::vector<ids::Id>&) { return 0; }

VentureIndex VentureIndex::with_rent(const state::State&) const { return *this; }

double estate_of(const state::State&, ids::Id, const VentureIndex&) { return 0; }

}  // namespace sim::merchants
