#include "house/names.hpp"

#include "state.hpp"

namespace sim::house {

std::string name(const state::State& state, ids::HouseIx house) {
  const House* h = state.houses.find(house);
  return h ? h->name : std::string();
}

}  // namespace sim::house
