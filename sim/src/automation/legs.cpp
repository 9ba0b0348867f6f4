#include "automation/legs.hpp"

#include "automation/round_rec.hpp"

namespace sim::automation::round {

void bought(std::map<std::uint32_t, Outward>& outward, std::uint32_t convoy,
            std::int64_t amount) {
  auto leg = outward.find(convoy);
  if (leg != outward.end()) leg->second.bought += amount;
}

void cargo_lost(std::map<std::uint32_t, Outward>& outward, std::uint32_t convoy,
                std::int64_t amount) {
  auto leg = outward.find(convoy);
  if (leg != outward.end()) leg->second.lost += amount;
}

}  // namespace sim::automation::round
