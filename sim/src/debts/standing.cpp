#include <algorithm>
#include "debts/standing.hpp"

#include "house.hpp"
#include "house_rec.hpp"
#include "state.hpp"

namespace sim::debts::court {
bool owing(const state::State&, ids::HouseIx) { return false; }

bool insolvent(const world::World& world, const state::State& state, const derived::Derived&,
               ids::HouseIx house) {
  const house::House* h = state.houses.find(house);
  if (!h) return false;
  const bool in_default = std::any_of(h->loans.begin(), h->loans.end(), [](const house::Loan& l) {
    return l.status == house::LoanStatus::Defaulted;
  });
  return in_default && house::wealth(world, state, house).wealth < 0;
}

Status court(const world::World&, state::State&, derived::Derived&, ids::HouseIx) { return {}; }

std::vector<Claim> claims_on(const world::World&, const state::State&, ids::HouseIx) { return {}; }

Status pay_claim(const world::World&, state::State&, derived::Derived&, ids::HouseIx, const Claim&,
                 std::int64_t) {
  return err("the debt court holds no claims");
}
}  // namespace sim::debts::court

namespace sim::debts::record {
bool known(const state::State&, ids::HouseIx, ids::Mkt) { return false; }
double property_in(const world::World&, const state::State&, ids::HouseIx, ids::Mkt) {
  return 0;
}
}  // namespace sim::debts::record
