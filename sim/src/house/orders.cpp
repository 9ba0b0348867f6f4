#include "house/orders.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "derived.hpp"
#include "house/orders/families.hpp"
#include "house/orders/trade_kinds.hpp"
#include "house/trade_order.hpp"
#include "house_rec.hpp"
#include "market/trade.hpp"
#include "money_areas/exchange.hpp"
#include "orders/queued.hpp"
#include "orders/tags.hpp"
#include "orders_rec.hpp"
#include "pawn/goods.hpp"
#include "pops/receipts.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders {

namespace {

namespace k = sim::orders::kind;
using sim::orders::is_any;
using sim::orders::kTag;
using sim::orders::Outcome;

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

Result<Outcome> trade(const world::World& world, state::State& state, derived::Derived& derived,
                      ids::HouseIx house, const sim::orders::Order& order, const TradeAsk& ask,
                      bool pending,
                      const std::optional<polities::resident_market::ResidentMarket>& resident,
                      std::optional<sim::orders::queued::Prepared>* prepared) {
  return trade_order(world, state, derived, house, order, ask, pending, resident, prepared);
}

Result<Outcome> dispatch(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::HouseIx house,
                         const sim::orders::Order& order, bool pending,
                         const std::optional<polities::resident_market::ResidentMarket>& resident,
                         std::optional<sim::orders::queued::Prepared>* prepared) {
  using sim::orders::TradeTarget;
  const sim::orders::Kind& kind = *order.kind;
  if (const auto* b = std::get_if<k::Buy>(&kind.v)) {
    if (b->target == TradeTarget::Pawnshop) return fail("a pawnshop receives pledged goods");
    const TradeAsk ask{b->qty,  b->max_price, false,   b->target == TradeTarget::Warehouse,
                       b->convoy, b->market,  b->good, false};
    return trade(world, state, derived, house, order, ask, pending, resident, prepared);
  }
  if (const auto* s = std::get_if<k::Sell>(&kind.v)) {
    if (s->target == TradeTarget::Pawnshop)
      return pawn::goods::sell(world, state, derived, house, s->market, s->qty, s->min_price,
                               s->good);
    const TradeAsk ask{s->qty,  s->min_price, true,    s->target == TradeTarget::Warehouse,
                       s->convoy, s->market,  s->good, s->credit};
    return trade(world, state, derived, house, order, ask, pending, resident, prepared);
  }
  if (const auto* s = std::get_if<k::Store>(&kind.v))
    return store(world, state, derived, house, order, s->convoy, s->qty, s->market, s->good,
                 s->keeper ? StoreMode::Keeper : StoreMode::Store, pending);
  if (const auto* w = std::get_if<k::Withdraw>(&kind.v))
    return store(world, state, derived, house, order, w->convoy, w->qty, w->market, w->good,
                 StoreMode::Withdraw, pending);
  if (const auto* m = std::get_if<k::MovePawnGoods>(&kind.v))
    return move_pawn_goods(world, state, house, *m);
  if (const auto* m = std::get_if<k::BuyFromMakers>(&kind.v))
    return buy_from_makers(world, state, derived, house, order, *m, pending);
  if (const auto* h = std::get_if<k::Haggle>(&kind.v)) return haggle(world, state, house, *h);
  if (const auto* b = std::get_if<k::Build>(&kind.v))
    return build(world, state, derived, house, b->building, b->market, b->workshop,
                 order.by == sim::orders::By::Auto);
  if (const auto* b = std::get_if<k::Borrow>(&kind.v))
    return borrow(world, state, derived, house, b->market, b->amount, false, ids::Good{0});
  if (const auto* a = std::get_if<k::Assign>(&kind.v))
    return assign(world, state, derived, house, a->kin, a->to, false);
  if (is_any<k::Move, k::MoveHidden, k::MoveOwnBoats, k::MovePrepared, k::NewConvoy,
             k::BuyTransport, k::SellTransport, k::SetStanding, k::Licence>(kind))
    return convoy_kinds::run(world, state, derived, house, order, pending);
  if (is_any<k::Upgrade, k::SetWorkshop, k::Repay, k::Deposit, k::WithdrawDeposit>(kind))
    return estate_kinds::run(world, state, derived, house, order, pending);
  return men_kinds::run(world, state, derived, house, order, pending);
}

}  // namespace

bool owns(const sim::orders::Kind& kind) {
  const auto* build = std::get_if<k::Build>(&kind.v);
  return kHouseKinds[kind.v.index()] &&
         !(build && build->building == sim::orders::Building::Pawnshop);
}

Result<std::optional<Outcome>> execute(
    const world::World& world, state::State& state, derived::Derived& derived,
    ids::HouseIx house, const sim::orders::Order& order, bool on_arrival,
    const std::optional<polities::resident_market::ResidentMarket>& resident,
    std::optional<sim::orders::queued::Prepared>* prepared) {
  if (!owns(*order.kind)) return std::optional<Outcome>{};
  SIM_TRY(Outcome outcome,
          dispatch(world, state, derived, house, order, on_arrival, resident, prepared));
  return std::optional<Outcome>{std::move(outcome)};
}

sim::orders::Outcome wait_on(state::State& state, ids::HouseIx house, std::size_t convoy,
                             const sim::orders::Order& order, bool pending) {
  if (!pending) state.houses[house].convoys.at(convoy).pending.push_back(order);
  return Outcome::waits();
}

Result<std::int64_t> pay_towns(const world::World& world, state::State& state,
                               derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                               double amount, ledger::Kind kind) {
  const ids::Mkt town = world.counties.prefecture(market);
  const holders::HolderLayout& layout = world.holder_layout;
  const std::size_t cls = world.roles.town;
  if (town.i() >= layout.markets || cls >= layout.classes)
    return err("no townsfolk to pay at market {}", market.i());
  const ids::Holder payee{static_cast<std::uint32_t>(layout.class_base +
                                                     std::size_t{layout.classes} * town.i() + cls)};
  SIM_TRY(std::int64_t paid,
          market::pay_market(world, state, derived, market, state.houses[house].holder, amount,
                             payee, kind, std::nullopt));
  pops::receipts::add(state, town, cls, paid);
  return paid;
}

sim::orders::Outcome fail(std::string text) { return Outcome::refused(std::move(text)); }

std::int64_t funds(const state::State& state, ids::HouseIx house) {
  return money_areas::exchange::funds(state, state.houses[house].holder);
}

std::string gloss(const world::World& world) {
  if (!world.locale.en.contains("term.gongping")) return {};
  return fmt::format(" ({})", world.term_en("gongping", ""));
}

double round_half_up(double x) {
  if (std::isinf(x)) return x;
  const double f = std::floor(x);
  return x - f >= 0.5 ? f + 1 : f;
}

bool at_home(const world::World& world, ids::Mkt market) {
  return market.i() < world.province_count ||
         (market.i() >= world.first_county() && market.i() < world.all_markets);
}

std::optional<std::size_t> find_convoy(const state::State& state, ids::HouseIx house,
                                       std::uint32_t id) {
  const auto& convoys = state.houses[house].convoys;
  auto it = std::ranges::find_if(convoys, [&](const Convoy& c) { return c.id == id; });
  if (it == convoys.end()) return std::nullopt;
  return static_cast<std::size_t>(it - convoys.begin());
}

sim::orders::Outcome needs(const derived::Derived& derived, std::int64_t amount) {
  return fail(fmt::format("needs {} {}", amount, derived.money_cfg.unit));
}

}  // namespace sim::house::orders
