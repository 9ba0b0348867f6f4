// The one door of orders: the checks every order passes, in their order, and the module
// each kind is handed to.
#include "orders/door.hpp"

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "border/visit.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "firm/leases.hpp"
#include "handling.hpp"
#include "house/orders.hpp"
#include "money_areas/kinds.hpp"
#include "orders.hpp"
#include "orders/tags.hpp"
#include "orders_rec.hpp"
#include "polities/resident.hpp"
#include "situations.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::orders {

namespace door {

namespace k = kind;

const Kind& kind_of(const Order& order) { return *order.kind; }

constexpr std::string_view kFairOnly = "the licence permits only trade at the Xiongzhou fair";
constexpr std::string_view kClosed = "the market is closed under the power holding it";

Outcome not_yet(std::string_view type) {
  return Outcome::refused(fmt::format("{}: not available yet", type));
}

bool is_move(const Kind& kind) {
  return is_any<k::Move, k::MoveHidden, k::MoveOwnBoats, k::MovePrepared>(kind);
}

// A buy or a sale whose goods go into or come out of a convoy.
bool aimed_at_convoy(const Kind& kind) {
  if (const auto* b = std::get_if<k::Buy>(&kind.v)) return b->target == TradeTarget::Convoy;
  if (const auto* s = std::get_if<k::Sell>(&kind.v)) return s->target == TradeTarget::Convoy;
  return false;
}

// The convoy an order names in a plain `convoy` field (or an optional one that is set).
std::optional<std::uint32_t> named_convoy(const Kind& kind) {
  return std::visit(
      [](const auto& x) -> std::optional<std::uint32_t> {
        if constexpr (requires { { x.convoy } -> std::convertible_to<std::optional<std::uint32_t>>; })
          return x.convoy;
        else
          return std::nullopt;
      },
      kind.v);
}

// The member of the house an order sends or changes, for the captives' check.
std::optional<std::uint32_t> member_of(const Kind& kind) {
  if (const auto* n = std::get_if<k::NewConvoy>(&kind.v)) return n->leader;
  if (!is_any<k::Marry, k::EnterLiaoExam, k::EnterXiaSchool, k::Assign, k::Propose, k::Attend,
                 k::BuyRank, k::Rear>(kind))
    return std::nullopt;
  return std::visit(
      [](const auto& x) -> std::optional<std::uint32_t> {
        if constexpr (requires { { x.kin } -> std::same_as<const std::uint32_t&>; })
          return x.kin;
        else
          return std::nullopt;
      },
      kind.v);
}

const house::Convoy* convoy_by_id(const house::House& h, std::uint32_t id) {
  auto it = std::ranges::find_if(h.convoys, [&](const house::Convoy& c) { return c.id == id; });
  return it == h.convoys.end() ? nullptr : &*it;
}

bool realm_market(const world::World& world, ids::Mkt m) {
  return m.i() < world.province_count ||
         (m.i() >= world.first_county() && m.i() < world.all_markets);
}

// A situation's power holds the market, and the situation with its holders confirms it.
bool held(const world::World& world, const state::State& state, ids::Mkt m) {
  return situations::market_holder(world, state, m).has_value() &&
         situations::held_with_holders(world, state, m);
}

// The house's convoy holds the fair licence and stands at the market.
bool licensed_standing(const state::State& state, ids::HouseIx h, const house::Convoy& c,
                       ids::Mkt m) {
  return !c.travel && c.at == m && border::visit::admitted(state, h, c.id);
}

// Whether the fair licence forbids the order: a licensed convoy trades only at the fair,
// and at the fair's market the house does nothing else without a footing of its own.
bool fair_forbids(const world::World& world, const state::State& state, ids::HouseIx h,
                  const Kind& kind, std::optional<ids::Mkt> m) {
  if (is_any<k::Store, k::Withdraw, k::BuyTransport, k::SellTransport, k::Licence, k::Haggle>(
          kind) ||
      aimed_at_convoy(kind)) {
    const auto c = named_convoy(kind);
    return c && border::visit::admitted(state, h, *c);
  }
  if (is_move(kind) || is_any<k::BorderBuy, k::BorderSell, k::BorderBarter>(kind)) return false;
  if (!m) return false;
  const auto route = border::visit::Route::for_house(world, state, h);
  if (!route || route->fair != *m) return false;
  const house::House& house = state.houses[h];
  const bool licensed = std::ranges::any_of(
      house.convoys, [&](const house::Convoy& c) { return licensed_standing(state, h, c, *m); });
  if (!licensed) return false;
  const bool footing =
      house.seat == *m || house.warehouses.contains(*m) ||
      std::ranges::any_of(house.branches, [&](const house::Branch& b) { return b.market == *m; }) ||
      std::ranges::any_of(house.convoys, [&](const house::Convoy& c) {
        return !c.travel && c.at == *m && !border::visit::admitted(state, h, c.id);
      });
  return !footing;
}

// A resident district's market serves only the convoys that visit it.
bool visitors_only(const world::World& world, const Kind& kind, std::optional<ids::Mkt> m) {
  if (!m || !polities::resident::visited(world, *m)) return false;
  if (std::holds_alternative<k::Move>(kind.v)) return false;
  if (is_any<k::Buy, k::Sell>(kind)) return !aimed_at_convoy(kind);
  return true;
}

// The automation's laden trade found its convoy empty, with nothing coming in.
bool laden_without_goods(const state::State& state, ids::HouseIx h, const Order& order) {
  if (order.by != By::Auto || order.system != System::Trade || order.note != "ladenTrade")
    return false;
  const auto c = manual_trade_convoy(kind_of(order));
  if (!c) return false;
  const house::Convoy* convoy = convoy_by_id(state.houses[h], *c);
  if (!convoy) return false;
  const bool empty = std::ranges::all_of(convoy->cargo, [](ids::Qty q) { return q <= 0; });
  return empty && state.handling.incoming_at(h, handling::Convoy{*c}).empty();
}

Result<Outcome> exchange(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::HouseIx h, const Order& order,
                         const k::Exchange& x) {
  money_areas::kinds::Act act{derived.accounts, derived.money_cfg};
  const money_areas::kinds::ExchangeOrder arg{x.from.v, x.amount, x.to.v};
  return money_areas::kinds::exchange_order(world, state, act, h, arg, order.by == By::Auto);
}

}  // namespace door

Result<Outcome> carry_out(const world::World& world, state::State& state,
                          derived::Derived& derived, ids::HouseIx house, const Order& order,
                          bool on_arrival) {
  const Kind& kind = door::kind_of(order);
  const std::string_view type = kind.type_name();
  if (house::orders::owns(kind)) return err("{} has no arm", type);
  if (const auto* x = std::get_if<kind::Exchange>(&kind.v))
    return door::exchange(world, state, derived, house, order, *x);
  if (std::holds_alternative<kind::SetHandling>(kind.v))
    return house::orders::set_handling(world, state, derived, house, order, on_arrival);
  if (const auto* x = std::get_if<kind::MoveSeat>(&kind.v))
    return ending::move_seat_order(world, state, derived, house, x->market);
  // Shopkeeping sells at the single town price, which the automation's trade does not
  // keep; it may only close a shop while it runs the house's trade.
  if (order.by == By::Auto) {
    if (is_any<kind::OpenShop, kind::StockShop>(kind))
      return Outcome::refused("shopkeeping needs Trade in hand at the single town price");
    if (std::holds_alternative<kind::CloseShop>(kind.v) &&
        !state.houses[house].systems[static_cast<std::size_t>(System::Trade)])
      return Outcome::refused("the house has taken Trade in hand");
  }
  // Every other module that owns kinds is still to be built.
  return door::not_yet(type);
}

Result<Outcome> execute_order(const world::World& world, state::State& state,
                              derived::Derived& derived, ids::HouseIx house, const Order& order,
                              bool on_arrival, const situations::Holders* holders,
                              std::optional<queued::Prepared>* prepared) {
  const Kind& kind = door::kind_of(order);
  const house::House* h = state.houses.find(house);
  if (!h) return Outcome::refused("no such house");
  if (h->ended) {
    const auto* mission = std::get_if<kind::Mission>(&kind.v);
    if (!mission || mission->item != "closing") return Outcome::refused("the house has ended");
  }
  if (auto waits = handling::wait(state, house, order, on_arrival, false)) return *waits;
  if (door::laden_without_goods(state, house, order))
    return Outcome::refused("no goods bought for this trip");
  const std::optional<ids::Mkt> m = named_market(world, state, house, kind);
  if (door::fair_forbids(world, state, house, kind, m))
    return Outcome::refused(std::string(door::kFairOnly));
  if (door::visitors_only(world, kind, m))
    return Outcome::refused("the district's market serves visiting convoys");
  auto closed = closure(world, state, house, kind, holders);
  if (auto* c = std::get_if<Closed>(&closed)) return Outcome::refused(std::move(c->message));
  if (const auto member = door::member_of(kind); member && situations::captive(state, house, *member))
    return Outcome::refused("this member of the house is held captive");

  SIM_TRY(std::optional<Outcome> taken,
          house::orders::execute(world, state, derived, house, order, on_arrival,
                                 std::get<Open>(closed).resident, prepared));
  if (taken) return std::move(*taken);
  return carry_out(world, state, derived, house, order, on_arrival);
}

std::optional<ids::Mkt> named_market(const world::World& world, const state::State& state,
                                     ids::HouseIx house, const Kind& kind) {
  namespace k = kind;
  if (door::is_move(kind))
    return std::visit(
        [](const auto& x) -> std::optional<ids::Mkt> {
          if constexpr (requires { { x.to } -> std::same_as<const ids::Mkt&>; })
            return x.to;
          else
            return std::nullopt;
        },
        kind.v);
  if (const auto* u = std::get_if<k::Upgrade>(&kind.v)) {
    const house::House* h = state.houses.find(house);
    if (!h) return std::nullopt;
    auto it = std::ranges::find_if(h->workshops,
                                   [&](const house::Workshop& w) { return w.id == u->workshop; });
    if (it == h->workshops.end()) return std::nullopt;
    return it->market;
  }
  if (const auto* a = std::get_if<k::Assign>(&kind.v)) {
    if (const auto* b = std::get_if<assignment::Branch>(&a->to)) return b->market;
    return std::nullopt;
  }
  auto resident = [&](ids::Mkt m) {
    return polities::resident::district(world, m).has_value() && door::realm_market(world, m);
  };
  if (const auto* r = std::get_if<k::Rent>(&kind.v)) {
    if (resident(r->market) || door::held(world, state, r->market)) return r->market;
  } else if (const auto* l = std::get_if<k::LetWarehouse>(&kind.v)) {
    if (resident(l->market) || door::held(world, state, l->market)) return l->market;
  } else if (const auto* e = std::get_if<k::EndLease>(&kind.v)) {
    if (resident(e->market)) return e->market;
  } else if (const auto* b = std::get_if<k::BuyLand>(&kind.v)) {
    if (door::held(world, state, b->market)) return b->market;
  }
  return kind.market();
}

std::optional<std::uint32_t> manual_trade_convoy(const Kind& kind) {
  namespace k = kind;
  if (is_any<k::Buy, k::Sell, k::SetHandling, k::Store, k::Withdraw, k::BuyFromMakers,
                      k::SetStanding, k::Move, k::MoveHidden, k::MoveOwnBoats, k::MovePrepared>(
          kind))
    return door::named_convoy(kind);
  return std::nullopt;
}

std::variant<Open, Closed> closure(const world::World& world, const state::State& state,
                                   ids::HouseIx house, const Kind& kind,
                                   const situations::Holders* holders) {
  namespace k = kind;
  const std::optional<ids::Mkt> named = named_market(world, state, house, kind);
  if (!named) return Open{};
  const ids::Mkt m = *named;
  const house::House* h = state.houses.find(house);
  if (!h) return Open{};

  bool closed = false;
  if (const auto* mv = std::get_if<k::Move>(&kind.v)) {
    const house::Convoy* c = door::convoy_by_id(*h, mv->convoy);
    const auto route = border::visit::Route::for_house(world, state, house);
    const bool fair_road =
        border::visit::admitted(state, house, mv->convoy) && route && route->fair == mv->to;
    const auto road = c ? polities::resident::road(world, c->at, mv->to) : std::nullopt;
    const bool home_road =
        mv->to == h->seat && road && road->open(world, state, house, c->at, mv->to);
    const auto town = situations::held_town(world, state, mv->to, holders);
    const bool on_terms = town && town->terms;
    closed = !fair_road && !home_road && !on_terms &&
             situations::closed_with_holders(world, state, m, holders);
  } else {
    closed = situations::closed_with_holders(world, state, m, holders);
  }

  const auto district = polities::resident::district(world, m);
  const bool trade = is_any<k::Buy, k::Sell>(kind);
  const bool foreign = trade && !door::realm_market(world, m) && district.has_value();

  std::optional<polities::resident_market::ResidentMarket> resident;
  if (!holders &&
      ((trade && (foreign || closed)) ||
       (closed && district && is_any<k::Store, k::Withdraw, k::Rent, k::EndLease>(kind))))
    resident = polities::resident_market::ResidentMarket::at(world, state, house, m);

  // Yan's district stays open to a house seated there on a lease while Jin holds Yan.
  const bool allowed = !holders && closed && is_any<k::Withdraw, k::EndLease>(kind) &&
                       district && district->polity == "liao" && district->name == "yanshan" &&
                       h->seat == m && firm::leases::holds(state, house, m) &&
                       situations::yan_taken_by_jin(state, m);

  bool blocked = false;
  if (is_any<k::Buy, k::Sell, k::Store, k::Withdraw, k::MovePawnGoods, k::Haggle,
                      k::FundPawnshop, k::DrawPawnshop>(kind))
    blocked = closed ? !situations::held_town(world, state, m, holders).has_value() : foreign;
  else
    blocked = closed || foreign;

  if (blocked && !allowed && !resident) return Closed{std::string(door::kClosed)};
  return Open{resident};
}

std::optional<WordSeller> word_seller(std::string_view text) {
  if (text == "teahouse") return WordSeller::Teahouse;
  if (text == "host") return WordSeller::Host;
  if (text == "broker") return WordSeller::Broker;
  return std::nullopt;
}

}  // namespace sim::orders
