#pragma once
// The steps of a house's trade order after its common checks, shared by its sources only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/result.hpp"
#include "house/trade.hpp"
#include "house/trade_order.hpp"
#include "orders/queued.hpp"
#include "orders_rec.hpp"

namespace sim::house::orders::steps {

// What every step of one order reads.
struct Ctx {
  ids::HouseIx house;
  TradeAsk ask;
  bool arrival = false;
  std::optional<polities::resident_market::ResidentMarket> resident;
  std::optional<sim::orders::queued::Prepared>* prepared = nullptr;
  trade::Conduct conduct = trade::Conduct::Honest;
  bool automatic = false;  // the automation's own trade
  bool official = false;   // sold under an official household's name
  bool qingtang = false;
  bool pooled = false;
  std::optional<std::int64_t> cash_limit;
  std::optional<std::size_t> crossing;  // the crossing whose market this is

  bool ordinary() const { return !resident; }
};

// The convoy chosen for the order, with who leads it and the margin agreed for it.
struct Chosen {
  std::size_t pos = 0;
  std::uint32_t id = 0;
  bool leads = false;
  std::uint32_t man = 0;
  std::optional<double> margin;
  std::optional<std::size_t> bargain;  // the entry of that margin
};

// Units as the messages show them: one place after the point.
std::string tenths(ids::Qty units);
// A pool's fill as a sale's quote: its payment is the proceeds.
trade::SaleQuote quote_of(const sim::orders::queued::Fill& fill);
// Whether the house can pay at least a wen for a purchase at the market.
bool has_cash(const world::World& world, const state::State& state, const Ctx& ctx);

Result<sim::orders::Outcome> warehouse(const world::World& world, state::State& state,
                                       derived::Derived& derived, const Ctx& ctx);
Result<sim::orders::Outcome> convoy_buy(const world::World& world, state::State& state,
                                        derived::Derived& derived, const Ctx& ctx,
                                        const Chosen& convoy);
Result<sim::orders::Outcome> convoy_sell(const world::World& world, state::State& state,
                                         derived::Derived& derived, const Ctx& ctx,
                                         const Chosen& convoy);

}  // namespace sim::house::orders::steps
