// After the door: the bookkeeping of an order that ran, and `act`, which runs one order for
// an answer now.
#include <algorithm>
#include <string>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "automation/round.hpp"
#include "derived.hpp"
#include "firm/tally.hpp"
#include "history.hpp"
#include "house.hpp"
#include "house/receipt.hpp"
#include "household/upbringing.hpp"
#include "missions.hpp"
#include "orders.hpp"
#include "orders/tags.hpp"
#include "orders_rec.hpp"
#include "plan.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::orders {

namespace door_after {

namespace k = kind;

const Kind& kind_of(const Order& order) { return *order.kind; }

// Whether the order concerns convoy c: it handles c's trade by hand, or assigns a man to c.
bool concerns(const Order& order, std::uint32_t c) {
  const Kind& kind = kind_of(order);
  if (manual_trade_convoy(kind) == c) return true;
  const auto* a = std::get_if<k::Assign>(&kind.v);
  if (!a) return false;
  const auto* to = std::get_if<assignment::Convoy>(&a->to);
  return to && to->convoy == c;
}

bool automation_trade(const Order& order) {
  return order.by == By::Auto && order.system == System::Trade;
}

// The automation's queued trade for the convoy gives way to the player's hand. The queue
// keeps no commands yet.
void drop_queued_trade(state::State&, ids::HouseIx, std::uint32_t) {}

// The player's hand on a convoy overrides what the automation planned for it.
void hand_over(state::State& state, ids::HouseIx h, std::uint32_t c) {
  automation::round::hand_over(state, h, c);
  drop_queued_trade(state, h, c);
  auto& convoys = state.houses[h].convoys;
  auto it = std::ranges::find_if(convoys, [&](const house::Convoy& x) { return x.id == c; });
  if (it == convoys.end()) return;
  std::erase_if(it->pending,
                [&](const Order& o) { return automation_trade(o) && concerns(o, c); });
}

void note_refugees(const state::State& state, derived::Derived& derived) {
  const auto& flags = state.history.today.war_flags;
  auto& refugees = derived.population.history;
  refugees.resize(flags.size());
  std::ranges::transform(flags, refugees.begin(),
                         [](std::uint8_t b) { return static_cast<std::uint8_t>((b & 4) != 0); });
}

}  // namespace door_after

std::optional<std::string> order_message(const Order& order, const Outcome& outcome) {
  const std::string_view name = door_after::kind_of(order).type_name();
  if (const auto* r = std::get_if<Refused>(&outcome)) {
    if (order.by == By::Auto) return std::nullopt;
    if (order.by == By::Agent) return fmt::format("agent: {} rejected: {}", name, r->reason);
    return fmt::format("{} rejected: {}", name, r->reason);
  }
  if (order.by != By::Agent) return std::nullopt;
  const auto& done = std::get<Done>(outcome);
  if (done.detail) return fmt::format("agent: {} ok ({})", name, *done.detail);
  return fmt::format("agent: {} ok", name);
}

Result<Outcome> after_order(const world::World& world, state::State& state,
                            derived::Derived& derived, ids::HouseIx house, const Order& order,
                            Outcome outcome) {
  namespace k = kind;
  const Kind& kind = door_after::kind_of(order);
  if (outcome.ok()) {
    if (order.by != By::Auto && order.by != By::Plan) missions::ordered(state, house, kind);
    if (is_any<k::Move, k::NewConvoy, k::MoveHidden, k::MoveOwnBoats, k::MovePrepared>(kind))
      household::upbringing::advance(world, state, house);
    if (const auto* mv = std::get_if<k::Move>(&kind.v); mv && door_after::automation_trade(order))
      automation::round::keep_sourcing(world, state, house, mv->convoy);
  }
  firm::tally(state, order, outcome);
  if (auto text = order_message(order, outcome)) house::message(state, house, std::move(*text));
  SIM_CHECK(plan::after_order(world, state, derived, house, order, outcome));
  return outcome;
}

Result<Outcome> act(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, const Order& order, boost::json::object& moved) {
  moved.clear();
  if (!state.houses.find(house)) return Outcome::refused("no such house");
  history::fold(world, state);
  door_after::note_refugees(state, derived);
  const auto before = house::receipt::holdings(world, state, house);
  SIM_TRY(Outcome done, execute_order(world, state, derived, house, order, false, nullptr, nullptr));
  SIM_TRY(Outcome outcome, after_order(world, state, derived, house, order, std::move(done)));
  if (outcome.ok() && order.by != By::Auto) {
    if (const auto c = manual_trade_convoy(door_after::kind_of(order)))
      door_after::hand_over(state, house, *c);
    missions::answer_prompts(state, house, door_after::kind_of(order));
  }
  const auto after = house::receipt::holdings(world, state, house);
  moved = house::receipt::Holdings::since(after, world, before);
  house::receipt::keep(world, state, house, order, outcome, moved);
  return outcome;
}

}  // namespace sim::orders
