#pragma once
// The court's plan: garrisons, its bill and the fiscal other parts. Only what the neutral
// accounts and the mint read is kept so far; the plan of a world has no fiscal bill until
// the court's purchases are built.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coin/plan.hpp"
#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}

namespace sim::court {

// A part of the state's purchases and payments at a market.
struct OtherPart {
  std::string name;
  double share = 0;                  // of the spending
  std::vector<std::uint32_t> heads;  // fiscal heads whose weights place it
  bool operator==(const OtherPart&) const = default;
};

struct FiscalBill {
  std::uint32_t heads = 0;
  std::optional<std::vector<OtherPart>> other;  // none when the era names none
  bool operator==(const FiscalBill&) const = default;
};

struct Plan {
  // How much coin the realm holds at the opening and where, how it wears and melts.
  coin::Plan coin;
  // The markets of the court's mints when the era names them plainly, in its order.
  std::vector<ids::Mkt> mints;
  std::optional<FiscalBill> fiscal;
  bool operator==(const Plan&) const = default;

  static Result<Plan> from_world(const world::World& world);
};

}  // namespace sim::court
