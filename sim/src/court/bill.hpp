#pragma once
// The court's fiscal bill of the month and its "other" parts paid at a market.
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "court/plan_rec.hpp"
#include "ids.hpp"

namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::court {

// Per fiscal head, a weight per market that splits a month's spending over the markets.
struct Weights {
  std::vector<std::vector<double>> by_head;  // [head][market]

  // Empty until the court's purchases are built.
  static Weights of(const world::World& world, const state::State& state);
};

struct BillLine {
  std::uint32_t head = 0;
  double x = 0;
  double y = 0;
};

// The month's bill; none until the court's purchases are built.
std::vector<BillLine> month_bill(const world::World& world, const state::State& state,
                                 const Weights& weights);

// The payer pays each part of at least 1 wen at the market into the market's row, under the
// tag "other:{part}" unless "neutral:state" is current, and the offices' running total of
// other-part spending rises by what was paid. Returns the wen paid.
Result<std::int64_t> pay_other_at(const world::World& world, state::State& state,
                                  derived::Derived& derived, std::span<const OtherPart> parts,
                                  ids::Mkt market, ids::Holder payer,
                                  std::span<const double> amounts);

}  // namespace sim::court
