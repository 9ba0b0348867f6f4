#include "house/convoys.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "derived.hpp"
#include "handling_rec.hpp"
#include "house.hpp"
#include "house/receipt.hpp"
#include "house_rec.hpp"
#include "../orders.hpp"  // the door of every order, beside this folder's own orders.hpp
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "plan.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::convoys {

namespace road_walk {

namespace k = sim::orders::kind;
using sim::orders::By;
using sim::orders::Done;
using sim::orders::Order;
using sim::orders::Outcome;
using sim::orders::Refused;

Convoy* convoy_at(state::State& state, ids::HouseIx house, std::size_t pos) {
  House* h = state.houses.find(house);
  if (h == nullptr || pos >= h->convoys.size()) return nullptr;
  return &h->convoys[pos];
}

bool is_move(const sim::orders::Kind& kind) {
  return std::holds_alternative<k::Move>(kind.v) || std::holds_alternative<k::MoveHidden>(kind.v) ||
         std::holds_alternative<k::MoveOwnBoats>(kind.v) ||
         std::holds_alternative<k::MovePrepared>(kind.v);
}

// Kinds a convoy carries out wherever it comes to rest.
bool runs_anywhere(const sim::orders::Kind& kind) {
  return is_move(kind) || std::holds_alternative<k::BuyTransport>(kind.v) ||
         std::holds_alternative<k::Licence>(kind.v) ||
         std::holds_alternative<k::LoadCoin>(kind.v) ||
         std::holds_alternative<k::UnloadCoin>(kind.v);
}

bool may_run_at(const sim::orders::Kind& kind, ids::Mkt at) {
  if (runs_anywhere(kind)) return true;
  const std::optional<ids::Mkt> m = kind.market();
  return m && *m == at;
}

bool waits_again(const Outcome& outcome) {
  const auto* d = std::get_if<Done>(&outcome);
  return d && d->mark != 0;
}

std::string wire_id(const House& h, const Convoy& c) { return fmt::format("{}-c{}", h.id, c.id); }

// Moves the orders from `first` on to the end of the convoy's waiting list.
void put_back(std::vector<Order>& list, std::vector<Order>& taken, std::size_t first) {
  list.insert(list.end(), std::make_move_iterator(taken.begin() + static_cast<std::ptrdiff_t>(first)),
              std::make_move_iterator(taken.end()));
}

Result<Outcome> execute(const world::World& world, state::State& state, derived::Derived& derived,
                        ids::HouseIx house, const Order& order, bool pending) {
  return sim::orders::execute_order(world, state, derived, house, order, pending, nullptr,
                                    nullptr);
}

template <class K>
Order route_order(K kind) {
  Order o;
  o.kind = sim::orders::Kind{std::move(kind)};
  return o;
}

}  // namespace road_walk

Status run_pending(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house, std::size_t convoy) {
  using namespace road_walk;
  Convoy* c = convoy_at(state, house, convoy);
  if (c == nullptr || c->travel || c->pending.empty()) return {};
  std::vector<Order> taken = std::exchange(c->pending, {});
  for (std::size_t i = 0; i < taken.size(); ++i) {
    Order& order = taken[i];
    c = convoy_at(state, house, convoy);
    if (c == nullptr) return {};
    if (!may_run_at(*order.kind, c->at)) {
      c->pending.push_back(std::move(order));
      continue;
    }
    const bool receipt = order.by == By::Player || order.by == By::Agent;
    std::optional<receipt::Holdings> before;
    if (receipt) before = receipt::holdings(world, state, house);
    // A failure ends the tick, but the orders not yet walked keep waiting for the next.
    auto keep_rest = [&](std::size_t from) {
      if (Convoy* cc = convoy_at(state, house, convoy)) put_back(cc->pending, taken, from);
    };
    auto ran = execute(world, state, derived, house, order, true);
    if (!ran) {
      keep_rest(i);
      return ran.fail();
    }
    const Outcome outcome = std::move(*ran);
    if (derived.house_trace) derived.house_trace->order(state, house, order, outcome, "arrival");
    if (before) {
      const receipt::Holdings after = receipt::holdings(world, state, house);
      receipt::keep(world, state, house, order, outcome, receipt::Holdings::since(after, world, *before));
    }
    if (auto noted = plan::after_order(world, state, derived, house, order, outcome); !noted) {
      keep_rest(i + 1);
      return noted;
    }
    c = convoy_at(state, house, convoy);
    if (c == nullptr) return {};
    if (waits_again(outcome)) {
      put_back(c->pending, taken, i);
      return {};
    }
    if (const auto* r = std::get_if<Refused>(&outcome); r && order.by != By::Auto) {
      const House& h = state.houses[house];
      message(state, house,
              fmt::format("{} for {} rejected: {}", order.kind->type_name(), wire_id(h, *c),
                          r->reason));
      c = convoy_at(state, house, convoy);
    }
    if (c->travel) {
      put_back(c->pending, taken, i + 1);
      return {};
    }
  }
  // What the automation asked for here and could not do is asked again next time, if
  // still wanted; only its moves keep their place.
  std::erase_if(c->pending,
                [](const Order& o) { return o.by == By::Auto && !is_move(*o.kind); });
  return {};
}

Status run_standing(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, std::size_t convoy) {
  using namespace road_walk;
  Convoy* c = convoy_at(state, house, convoy);
  if (c == nullptr || !c->standing) return {};
  const std::uint32_t id = c->id;
  const handling::Handling& book = state.handling;
  if (!c->travel && c->leader) {
    for (const Order& o : c->pending) {
      std::optional<ids::Mkt> m;
      if (const auto* s = std::get_if<k::Store>(&o.kind->v)) m = s->market;
      if (const auto* w = std::get_if<k::Withdraw>(&o.kind->v)) m = w->market;
      if (m && *m == c->at && book.ready_at(house, handling::Warehouse{*m})) return {};
    }
  }
  if (book.ready_at(house, handling::Convoy{id})) return {};

  const auto stop_market = [&]() -> std::optional<ids::Mkt> {
    Convoy* x = convoy_at(state, house, convoy);
    if (x == nullptr || !x->standing) return std::nullopt;
    const auto& stops = x->standing->route.stops;
    if (stops.empty()) return std::nullopt;
    return stops[x->standing->next % stops.size()].market;
  };
  if (c->standing->route.stops.empty()) return {};
  const ids::Mkt here = c->at;
  if (stop_market() == here) {
    // The lines are copied: an order may change the route it comes from.
    const sim::orders::StandingStop stop =
        c->standing->route.stops[c->standing->next % c->standing->route.stops.size()];
    for (const sim::orders::StopLine& line : stop.sell) {
      Convoy* x = convoy_at(state, house, convoy);
      if (x == nullptr) return {};
      if (line.good.i() >= world.goods.size()) continue;
      const ids::Qty held = line.good.i() < x->cargo.size() ? x->cargo[line.good.i()] : 0;
      if (held <= 0) continue;
      const double units = static_cast<double>(held) / static_cast<double>(ids::kUnit);
      const double qty = std::isnan(line.qty) ? units : std::min(units, line.qty);
      const Order o = route_order(k::Sell{sim::orders::TradeTarget::Convoy, id, stop.market,
                                          line.good, qty, line.price, false});
      SIM_TRY(const Outcome sold, execute(world, state, derived, house, o, false));
      (void)sold;  // a sell line that finds no buyer is let go without a word
    }
    for (const sim::orders::StopLine& line : stop.buy) {
      const Order o = route_order(k::Buy{sim::orders::TradeTarget::Convoy, id, stop.market,
                                         line.good, line.qty, line.price});
      SIM_TRY(const Outcome bought, execute(world, state, derived, house, o, false));
      if (const auto* r = std::get_if<Refused>(&bought)) {
        Convoy* x = convoy_at(state, house, convoy);
        if (x == nullptr) return {};
        message(state, house,
                fmt::format("{} at a route stop: {}", wire_id(state.houses[house], *x), r->reason));
      }
    }
    Convoy* x = convoy_at(state, house, convoy);
    if (x == nullptr || !x->standing || x->standing->route.stops.empty()) return {};
    Standing& s = *x->standing;
    s.next = (s.next + 1) % s.route.stops.size();
    if (s.next == 0) {
      s.loops += 1;
      if (!s.route.looped) {
        x->standing.reset();
        return {};
      }
    }
  }

  const std::optional<ids::Mkt> next = stop_market();
  Convoy* x = convoy_at(state, house, convoy);
  if (!next || x == nullptr || *next == x->at) return {};
  const std::uint8_t mask = convoy_mask(*x);
  if (x->at.i() >= world.all_markets || next->i() >= world.all_markets ||
      world.paths.path_edges(mask, x->at.i(), next->i(), true, world.routes).empty()) {
    message(state, house,
            fmt::format("{}: no path to the next route stop", wire_id(state.houses[house], *x)));
    x->standing.reset();
    return {};
  }
  const Order o = route_order(k::Move{id, *next});
  SIM_TRY(const Outcome moved, execute(world, state, derived, house, o, false));
  if (const auto* r = std::get_if<Refused>(&moved)) {
    Convoy* y = convoy_at(state, house, convoy);
    if (y == nullptr) return {};
    message(state, house,
            fmt::format("{} cannot leave for the next stop: {}", wire_id(state.houses[house], *y),
                        r->reason));
  }
  return {};
}

Status road(const world::World& world, state::State& state, derived::Derived& derived) {
  const std::size_t houses = state.houses.size();
  for (std::size_t hx = 0; hx < houses; ++hx) {
    const ids::HouseIx house{static_cast<ids::HouseIx::rep>(hx)};
    const std::size_t convoys = state.houses[house].convoys.size();
    for (std::size_t i = 0; i < convoys; ++i) {
      const Convoy* c = road_walk::convoy_at(state, house, i);
      if (c == nullptr || !c->travel) continue;
      SIM_CHECK(travel(world, state, derived, house, i));
      c = road_walk::convoy_at(state, house, i);
      if (c == nullptr || c->travel) continue;
      SIM_CHECK(run_pending(world, state, derived, house, i));
      SIM_CHECK(run_standing(world, state, derived, house, i));
    }
  }
  return {};
}

Status at_markets(const world::World& world, state::State& state, derived::Derived& derived) {
  for (std::size_t hx = 0; hx < state.houses.size(); ++hx) {
    const ids::HouseIx house{static_cast<ids::HouseIx::rep>(hx)};
    for (std::size_t i = 0; i < state.houses[house].convoys.size(); ++i) {
      if (state.houses[house].convoys[i].travel) continue;
      SIM_CHECK(run_pending(world, state, derived, house, i));
      SIM_CHECK(run_standing(world, state, derived, house, i));
    }
  }
  return {};
}

}  // namespace sim::house::convoys
