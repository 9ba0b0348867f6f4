#include "house/orders.hpp"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "house_rec.hpp"
#include "money_areas/exchange.hpp"
#include "orders/tags.hpp"
#include "orders_rec.hpp"
#include "state.hpp"

namespace sim::house::orders {

namespace {

namespace k = sim::orders::kind;
using sim::orders::kTag;

// The kinds the house carries out itself; a `Build` only when it is not a pawnshop.
constexpr auto kHouseKinds = [] {
  std::array<bool, sim::orders::kKinds> a{};
  for (std::size_t t :
       {kTag<k::Buy>, kTag<k::Sell>, kTag<k::SellTransport>, kTag<k::Move>,
        kTag<k::MoveHidden>, kTag<k::MoveOwnBoats>, kTag<k::MovePrepared>, kTag<k::Store>,
        kTag<k::Withdraw>, kTag<k::Build>, kTag<k::Assign>, kTag<k::Borrow>,
        kTag<k::MovePawnGoods>, kTag<k::Upgrade>, kTag<k::Repay>, kTag<k::BuyTransport>,
        kTag<k::NewConvoy>, kTag<k::Licence>, kTag<k::SetWorkshop>, kTag<k::Haggle>,
        kTag<k::SetStanding>, kTag<k::SetSwitch>, kTag<k::SetPriorities>, kTag<k::SetAgent>,
        kTag<k::Deposit>, kTag<k::WithdrawDeposit>, kTag<k::BuyFromMakers>, kTag<k::Attend>,
        kTag<k::BuyWord>, kTag<k::PlantNews>})
    a[t] = true;
  return a;
}();

sim::orders::Outcome not_yet(std::string_view type) {
  return sim::orders::Outcome::refused(fmt::format("{}: not available yet", type));
}

}  // namespace

bool owns(const sim::orders::Kind& kind) {
  const auto* build = std::get_if<k::Build>(&kind.v);
  return kHouseKinds[kind.v.index()] &&
         !(build && build->building == sim::orders::Building::Pawnshop);
}

Result<std::optional<sim::orders::Outcome>> execute(const world::World&, state::State&,
                                                    derived::Derived&, ids::HouseIx,
                                                    const sim::orders::Order& order, bool,
                                                    const std::optional<polities::resident_market::ResidentMarket>&,
                                                    std::optional<sim::orders::queued::Prepared>*) {
  const sim::orders::Kind& kind = *order.kind;
  if (!owns(kind)) return std::optional<sim::orders::Outcome>{};
  return std::optional<sim::orders::Outcome>{not_yet(kind.type_name())};
}

Result<sim::orders::Outcome> set_handling(const world::World&, state::State&, derived::Derived&,
                                          ids::HouseIx, const sim::orders::kind::SetHandling&,
                                          bool) {
  return not_yet("setHandling");
}

sim::orders::Outcome wait_on(state::State& state, ids::HouseIx house, std::size_t convoy,
                             const sim::orders::Order& order, bool pending) {
  if (!pending) state.houses[house].convoys.at(convoy).pending.push_back(order);
  return sim::orders::Outcome::waits();
}

Result<std::int64_t> pay_towns(const world::World&, state::State&, derived::Derived&,
                               ids::HouseIx, ids::Mkt, double, ledger::Kind) {
  return std::int64_t{0};
}

sim::orders::Outcome fail(std::string text) {
  return sim::orders::Outcome::refused(std::move(text));
}

std::int64_t funds(const state::State& state, ids::HouseIx house) {
  return money_areas::exchange::funds(state, state.houses[house].holder);
}

}  // namespace sim::house::orders
