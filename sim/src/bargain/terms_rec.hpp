#pragma once
// The terms a broker offers a house for one trade at one market.
#include <optional>
#include <string>

namespace sim::bargain {

struct Terms {
  std::optional<std::string> broker;  // the broker on duty; none where no broker deals
  std::string standing;               // how the house stands at the place
  double share = 0;                   // F: the broker's share, 0 where no broker deals
  double relief = 0;                  // R: what the trading man's skill takes off it
  double place = 1;                   // M: 1 for a stranger, 2 or more where known
  bool operator==(const Terms&) const = default;
};

}  // namespace sim::bargain
