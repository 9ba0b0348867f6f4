#include "orders/queued.hpp"

#include <algorithm>
#include <utility>

#include "core/result.hpp"
#include "derived.hpp"
#include "house_rec.hpp"
#include "orders.hpp"
#include "orders/kind_rec.hpp"
#include "orders/queued_work.hpp"
#include "run/house_trace_rec.hpp"
#include "state.hpp"

namespace sim::orders::queued {

namespace {

bool automated(const Command& command) { return command.order.by == By::Auto; }

Queue* queue_of(std::vector<Queue>& queues, ids::HouseIx house) {
  auto it = std::ranges::find_if(queues, [&](const Queue& q) { return q.house == house; });
  return it == queues.end() ? nullptr : &*it;
}

// The first market trade in the house's queue, wherever it stands.
std::optional<Key> first_trade(const Day& day, const Queue& queue) {
  for (std::size_t at : queue.at)
    if (auto key = market_trade(day.command(at).order)) return key;
  return std::nullopt;
}

// Prepares each house's trade of the pool in turn; a trade refused or carried out at once
// is completed here, the others are kept in this order for the pool.
Result<std::vector<Pending>> prepare(const world::World& world, state::State& state,
                                     derived::Derived& derived, Day& day,
                                     std::span<const ids::HouseIx> houses) {
  std::vector<Pending> kept;
  for (ids::HouseIx house : houses) {
    const std::size_t at = next(day.queues, house);
    const Command& command = day.command(at);
    std::optional<Prepared> slot;
    auto outcome = day.execute(world, state, derived, command.house, command.order, &slot);
    if (!outcome) {
      day.gone[at] = 1;
      // The trades prepared so far were never finished: they go back with the rest.
      return std::move(outcome).fail();
    }
    if (!slot) {
      day.gone[at] = 1;
      SIM_CHECK(complete(world, state, derived, command, std::move(*outcome)));
      continue;
    }
    kept.push_back(Pending{at, std::move(*slot)});
  }
  return kept;
}

Status finish_alone(const world::World& world, state::State& state, derived::Derived& derived,
                    Day& day, Pending& pending) {
  day.gone[pending.at] = 1;
  SIM_TRY(Outcome outcome,
          pending.trade.finish(world, state, derived, std::nullopt, nullptr));
  return complete(world, state, derived, day.command(pending.at), std::move(outcome));
}

// One round of the batch: the earliest command at the heads of the queues, alone or with
// the pool of its market trade.
Status work_once(const world::World& world, state::State& state, derived::Derived& derived,
                 Day& day) {
  const Queue* head = nullptr;
  for (const Queue& q : day.queues)
    if (!head || day.command(q.at.front()).id < day.command(head->at.front()).id) head = &q;
  if (!head) fatal("a queued command");
  const ids::HouseIx first_house = head->house;
  const std::optional<Key> picked = market_trade(day.command(head->at.front()).order);
  if (!picked) return immediate(world, state, derived, day, next(day.queues, first_house));

  Key key = *picked;
  std::vector<std::optional<Key>> firsts;
  firsts.reserve(day.queues.size());
  for (const Queue& q : day.queues) firsts.push_back(first_trade(day, q));
  // A cell's sellers go before its buyers, so the purchase meets the stock the sales left.
  if (!key.sell &&
      std::ranges::any_of(firsts, [&](const std::optional<Key>& k) {
        return k && k->sell && k->market == key.market && k->good == key.good;
      }))
    key.sell = true;

  std::vector<ids::HouseIx> houses;
  for (std::size_t i = 0; i < day.queues.size(); ++i)
    if (firsts[i] == key) houses.push_back(day.queues[i].house);

  if (houses.size() == 1) {
    SIM_CHECK(advance(world, state, derived, day, houses.front()));
    return immediate(world, state, derived, day, next(day.queues, houses.front()));
  }

  std::ranges::stable_sort(houses, [&](ids::HouseIx a, ids::HouseIx b) {
    return state.houses[a].id < state.houses[b].id;
  });
  for (ids::HouseIx house : houses) SIM_CHECK(advance(world, state, derived, day, house));
  SIM_TRY(std::vector<Pending> pool, prepare(world, state, derived, day, houses));
  if (pool.empty()) return {};
  if (pool.size() == 1) return finish_alone(world, state, derived, day, pool.front());
  if (key.sell)
    return settle_sales(world, state, derived, day, key, pool,
                        trade_credit::landing_terms(world, state, derived, key.market, key.good));
  return settle_purchases(world, state, derived, day, key, pool);
}

// Fills the batch with the automation's commands from `from` on; gives the place after it.
std::size_t open_batch(const state::State& state, Day& day, std::size_t from) {
  std::size_t i = from;
  for (; i < day.taken.size() && automated(day.taken[i]); ++i) {
    const ids::HouseIx house = day.taken[i].house;
    if (!state.houses.find(house)) {
      day.gone[i] = 1;
      continue;
    }
    if (Queue* q = queue_of(day.queues, house)) {
      q->at.push_back(i);
    } else {
      auto it = std::ranges::lower_bound(day.queues, house.i(), {},
                                         [](const Queue& x) { return x.house.i(); });
      day.queues.insert(it, Queue{house, {i}});
    }
  }
  return i;
}

Status run_day(const world::World& world, state::State& state, derived::Derived& derived,
               Day& day) {
  for (std::size_t i = 0; i < day.taken.size();) {
    if (!automated(day.taken[i])) {
      if (state.houses.find(day.taken[i].house)) {
        SIM_CHECK(immediate(world, state, derived, day, i));
      } else {
        day.gone[i] = 1;
      }
      ++i;
      continue;
    }
    i = open_batch(state, day, i);
    while (!day.queues.empty()) SIM_CHECK(work_once(world, state, derived, day));
  }
  return {};
}

}  // namespace

Result<Outcome> door(const world::World& world, state::State& state, derived::Derived& derived,
                     ids::HouseIx house, const Order& order, std::optional<Prepared>* prepared) {
  return execute_order(world, state, derived, house, order, false, nullptr, prepared);
}

std::optional<Key> market_trade(const Order& order) {
  if (const auto* b = std::get_if<kind::Buy>(&order.kind->v)) {
    if (b->target == TradeTarget::Pawnshop) return std::nullopt;
    return Key{b->market, b->good, false};
  }
  if (const auto* s = std::get_if<kind::Sell>(&order.kind->v)) {
    if (s->target == TradeTarget::Pawnshop) return std::nullopt;
    return Key{s->market, s->good, true};
  }
  return std::nullopt;
}

Status immediate(const world::World& world, state::State& state, derived::Derived& derived,
                 Day& day, std::size_t at) {
  day.gone[at] = 1;
  const Command& command = day.command(at);
  SIM_TRY(Outcome outcome,
          day.execute(world, state, derived, command.house, command.order, nullptr));
  return complete(world, state, derived, command, std::move(outcome));
}

Status complete(const world::World& world, state::State& state, derived::Derived& derived,
                const Command& command, Outcome outcome) {
  SIM_TRY(Outcome after,
          after_order(world, state, derived, command.house, command.order, std::move(outcome)));
  if (derived.house_trace) derived.house_trace->order(state, command.house, command.order, after, "queue");
  derived.applied.push_back(Applied{command.order, std::move(after), command.house});
  return {};
}

std::size_t next(std::vector<Queue>& queues, ids::HouseIx house) {
  auto it = std::ranges::find_if(queues, [&](const Queue& q) { return q.house == house; });
  if (it == queues.end()) fatal("a house with a head");
  if (it->at.empty()) fatal("a command at the head");
  const std::size_t at = it->at.front();
  it->at.pop_front();
  if (it->at.empty()) queues.erase(it);
  return at;
}

Status advance(const world::World& world, state::State& state, derived::Derived& derived,
               Day& day, ids::HouseIx house) {
  for (;;) {
    const Queue* q = queue_of(day.queues, house);
    if (!q || market_trade(day.command(q->at.front()).order)) return {};
    SIM_CHECK(immediate(world, state, derived, day, next(day.queues, house)));
  }
}

Status apply_with(const world::World& world, state::State& state, derived::Derived& derived,
                  Execute execute) {
  Day day;
  day.taken = std::exchange(state.commands, {});
  day.gone.assign(day.taken.size(), 0);
  day.execute = std::move(execute);
  Status done = run_day(world, state, derived, day);
  if (done) return done;
  // The day stops here, but the commands not yet carried out are kept for the next run,
  // before any that the day's work queued.
  std::vector<Command> kept;
  for (std::size_t i = 0; i < day.taken.size(); ++i)
    if (day.gone[i] == 0) kept.push_back(std::move(day.taken[i]));
  kept.insert(kept.end(), std::make_move_iterator(state.commands.begin()),
              std::make_move_iterator(state.commands.end()));
  state.commands = std::move(kept);
  return done;
}

Status apply(const world::World& world, state::State& state, derived::Derived& derived) {
  return apply_with(world, state, derived, door);
}

}  // namespace sim::orders::queued
