#pragma once
// The era's law on unlawful trade: its acts, looked up by name; none when the era has no
// such law. In this form an act carries only its chance of being caught, the yearly count
// and the share seized: no reward, redemption, sentence or standing is kept yet, so an
// act's expected charges beyond the goods seized are nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::trading_party {
struct ActTerms;
}

namespace sim::unlawful {

// What a party expects an act to cost it for one load.
struct Sum {
  double keeps = 0;     // share of the goods kept, 0 to 1
  double p = 0;         // chance per act
  double reward = 0;    // wen
  double redeem = 0;    // wen
  double man = 0;       // wen
  double standing = 0;  // wen
  // The four expected charges together.
  double charges() const { return reward + redeem + man + standing; }
  bool operator==(const Sum&) const = default;
};

struct Act {
  std::string name;
  double caught = 0;  // per act, or per year when `per` is above 1
  double seized = 0;  // share of the goods seized when caught
  double per = 1;     // 1: caught per act; else the acts a year the chance spreads over
  bool operator==(const Act&) const = default;

  // The chance per act for a chance `chance` given as the act's own (yearly when `per` > 1).
  double per_act(double chance) const;
  // The expected charge of carrying `amount` units under the act on `day` for a party
  // with `terms`, caught with `chance`.
  Sum sum(std::int32_t day, const trading_party::ActTerms& terms, double amount,
          double chance) const;
};

struct Plan {
  std::vector<Act> acts;  // in era order, names unique
  bool operator==(const Plan&) const = default;

  // The act of that name, or none.
  const Act* act(std::string_view name) const;

  static Result<std::optional<Plan>> build(const world::World& world);
};

}  // namespace sim::unlawful
