#include "money_areas/claims.hpp"

#include "state.hpp"

namespace sim::money_areas::claims {

void PaperClaims::add(ids::Holder holder, std::uint8_t key0, std::uint32_t key1,
                      std::int64_t value, std::int64_t face) {
  Lot& lot = by_holder[holder][LotKey{key0, key1}];
  lot.value = static_cast<std::int64_t>(static_cast<std::uint64_t>(lot.value) +
                                        static_cast<std::uint64_t>(value));
  lot.face = static_cast<std::int64_t>(static_cast<std::uint64_t>(lot.face) +
                                       static_cast<std::uint64_t>(face));
}

std::int64_t coin(const state::State& state, ids::Holder holder) {
  const auto& all = state.paper_claims.by_holder;
  auto it = all.find(holder);
  if (it == all.end()) return 0;
  std::uint64_t sum = 0;
  for (const auto& [key, lot] : it->second) sum += static_cast<std::uint64_t>(lot.face);
  return static_cast<std::int64_t>(sum);
}

}  // namespace sim::money_areas::claims
