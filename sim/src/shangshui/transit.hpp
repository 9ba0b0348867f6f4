#pragma once
// How the commercial tax at a crossing is paid: the receipt under "transitTax", the dated
// surcharges and the officials' share, which a departure's quote mirrors.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "shangshui/shortfall.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::shangshui {

struct Crossing;

// A surcharge on the transit tax at the listed markets, on days [from, until).
struct SurchargeWindow {
  std::int32_t from = 0;
  std::int32_t until = 0;
  std::vector<ids::Mkt> markets;
  ledger::Kind kind{};
  bool open_on(std::int32_t day) const { return from <= day && day < until; }
};

// The officials' share of a tax at one market, once the tax reaches the threshold.
struct Officials {
  ids::Mkt market;
  double threshold = 0;
  double share = 0;
};

struct TransitRules {
  double surcharge_rate = 0;  // on the history day
  std::vector<SurchargeWindow> windows;
  std::optional<Officials> officials;
  double shortfall_weight = 0;
};

// The world's rules for the transit tax; none in a world without a commercial tax, which
// is every world until the tax's plan is read.
std::optional<TransitRules> transit_rules(const world::World& world, const state::State& state);


// Pays the transit tax at the crossings; the wen paid. Nothing is paid while no world
// has a commercial tax.
Result<std::int64_t> pay_crossings(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::Holder payer,
                                   std::span<const Crossing> crossings);

}  // namespace sim::shangshui
