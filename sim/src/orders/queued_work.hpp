#pragma once
// The working of one run of the queued commands: the batch of the automation's commands
// by house, the steps that carry one command out, and the pools of prepared trades.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "orders/queued.hpp"
#include "orders_rec.hpp"
#include "trade_credit/landing.hpp"

namespace sim::orders::queued {

// How a command is run: the door, with a slot for a prepared trade or none. Tests put a
// door of their own here to leave prepared trades without the house's trade orders.
using Execute = std::function<Result<Outcome>(const world::World&, state::State&,
                                              derived::Derived&, ids::HouseIx, const Order&,
                                              std::optional<Prepared>*)>;

// The door every order goes through, run as a queued command (not on arrival, reading the
// live state).
Result<Outcome> door(const world::World& world, state::State& state, derived::Derived& derived,
                     ids::HouseIx house, const Order& order, std::optional<Prepared>* prepared);

// One house's commands of the batch, by their place in the day's list.
struct Queue {
  ids::HouseIx house;
  std::deque<std::size_t> at;
};

// The day's commands as taken out of the state, and what became of them.
struct Day {
  std::vector<Command> taken;
  // Per taken command: carried out, dropped, or failed. The rest go back to the state
  // when the day stops on an error.
  std::vector<std::uint8_t> gone;
  std::vector<Queue> queues;  // the batch: ascending house index, no queue empty
  Execute execute = door;

  const Command& command(std::size_t at) const { return taken[at]; }
};

// A market trade left for the pool, with its command's place.
struct Pending {
  std::size_t at = 0;
  Prepared trade;
};

// The side and the place of a market trade.
struct Key {
  ids::Mkt market;
  ids::Good good;
  bool sell = false;
  bool operator==(const Key&) const = default;
};
// The key of a buy or sell aimed at a convoy or a warehouse; none for any other order.
std::optional<Key> market_trade(const Order& order);

// Runs the command through the door now, then completes it.
Status immediate(const world::World& world, state::State& state, derived::Derived& derived,
                 Day& day, std::size_t at);
// The bookkeeping after a queued command: after the order, the house trace, and the day's
// applied orders.
Status complete(const world::World& world, state::State& state, derived::Derived& derived,
                const Command& command, Outcome outcome);
// Takes the first command of the house's queue, and the house out of the batch when its
// queue is then empty.
std::size_t next(std::vector<Queue>& queues, ids::HouseIx house);
// Runs the house's commands that stand before its first market trade.
Status advance(const world::World& world, state::State& state, derived::Derived& derived,
               Day& day, ids::HouseIx house);

// Every queued command, with `execute` as the door.
Status apply_with(const world::World& world, state::State& state, derived::Derived& derived,
                  Execute execute);

// ---- pools ----

// The fills of a sale pool, in the lines' order: the quantity the willing sellers offer and
// the buyers' cash can pay, shared with the firm and the known sellers first. A pool of X
// millionths lands at 1 / (g + k × X / 1,000,000) of its curve value.
std::vector<Fill> sale_fills(double base_price, double stock_units,
                             std::span<const house::trade::SellLine> lines,
                             const trade_credit::Landing& landing);

// Settles the pool at one day price and finishes each trade with its fill, in pool order.
Status settle_purchases(const world::World& world, state::State& state, derived::Derived& derived,
                        Day& day, const Key& key, std::vector<Pending>& pool);
Status settle_sales(const world::World& world, state::State& state, derived::Derived& derived,
                    Day& day, const Key& key, std::vector<Pending>& pool,
                    const trade_credit::Landing& landing);

}  // namespace sim::orders::queued
