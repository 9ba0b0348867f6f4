#pragma once
// The mint's month: new coin for the treasury, the metal bought for it and the casting
// wages paid at the mints' markets.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "mint/plan_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::ledger {
struct Accounts;
}
namespace sim::derived {
struct Derived;
}

namespace sim::mint {

// One denomination of the month's coin.
struct Denomination {
  double share = 0;  // of the coin cast
  double cost = 0;   // per coin
  double face = 0;   // in wen
};

// The court's figures the mint reads and changes.
struct CourtMint {
  double yearly_budget = 0;
  std::int64_t copper_stock = 0;  // millionths of a jin
  double inner = 0;               // coin created for the inner treasury, a running sum
  std::int64_t created = 0;       // the two running totals of coin created
  std::int64_t created_all = 0;
  double last_copper = 0;  // last month's copper casting
};

// What the month is given besides the world and the court's figures.
struct MonthTerms {
  double budget = 0;
  std::vector<Denomination> denominations;
  bool stock_part = false;  // the coin plan keeps a stock
  // The court's mint markets, where plain casting pays its wages.
  std::vector<ids::Mkt> mint_markets;
};

// The month's budget: a twelfth of the yearly budget, or the home area's neutral mint
// when the neutral mint is on.
double month_budget(const world::World& world, const state::State& state,
                    const CourtMint& court);

// The casting terms of the era's "court"."casting", for casting without a mint plan.
Result<Casting> plain_casting(const world::World& world);

// The month's casting, with the world's mint plan or else from the plain casting terms,
// on the court's figures, which it keeps; the coin is struck in the history's
// denominations of the month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

// Casts with the world's mint plan.
Status month_plan(const world::World& world, state::State& state,
                  std::optional<ledger::Accounts>& accounts, const MintPlan& plan,
                  CourtMint& court, const MonthTerms& terms);
// Casts from the plain casting terms alone.
Status month_plain(const world::World& world, state::State& state,
                   std::optional<ledger::Accounts>& accounts, const Casting& casting,
                   CourtMint& court, const MonthTerms& terms);

}  // namespace sim::mint
