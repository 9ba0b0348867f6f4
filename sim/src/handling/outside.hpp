#pragma once
// What handling reads and changes outside its own book: the houses' convoys and
// warehouses, the orders, the contracts, the labour record, the trading parties. The
// game's table (`sim::handling::game`) calls the owning modules; tests give their own.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "handling.hpp"

namespace sim::handling {

// A party's own clock: when its handling ends, and the setting-out planned around it.
struct SettingOut {
  std::int32_t leaving = 0;
  std::int32_t second = 0;
  bool fixed = false;
  bool operator==(const SettingOut&) const = default;
};
struct PartyClock {
  std::int32_t ready = 0;
  std::optional<SettingOut> setting_out;
  bool operator==(const PartyClock&) const = default;
};

class Outside {
 public:
  virtual ~Outside() = default;

  // ---- houses ----
  virtual std::optional<ConvoyAt> convoy(const state::State& state, ids::HouseIx house,
                                         std::uint32_t id) const = 0;
  // Every house's convoys, houses in index order, convoys in list order.
  virtual std::vector<std::vector<ConvoyAt>> convoys(const state::State& state) const = 0;
  // Whether the convoy has a "store" or "withdraw" pending at that market.
  virtual bool stores_pending(const state::State& state, ids::HouseIx house, std::uint32_t id,
                              ids::Mkt market) const = 0;
  // Each returns false when the convoy or warehouse is not there.
  virtual bool put_convoy(state::State& state, ids::HouseIx house, std::uint32_t id,
                          const Goods& line) const = 0;
  virtual bool put_warehouse(state::State& state, ids::HouseIx house, ids::Mkt market,
                             const Goods& line) const = 0;
  virtual bool park(state::State& state, ids::HouseIx house, std::uint32_t id,
                    const orders::Order& order) const = 0;
  virtual Status run_pending(const world::World& world, state::State& state,
                             derived::Derived& derived, ids::HouseIx house,
                             std::size_t convoy) const = 0;

  // ---- orders ----
  // Executes a parked order that may now run, with its after-order step and, for a
  // player's order, its receipt.
  virtual Result<orders::Outcome> execute(const world::World& world, state::State& state,
                                          derived::Derived& derived, ids::HouseIx house,
                                          const orders::Order& order) const = 0;

  // ---- elsewhere ----
  // Adds to the delivered amount of the first delivery record of that number, if any.
  virtual void delivered(state::State& state, std::uint32_t record,
                         std::int64_t amount) const = 0;
  // The labour record's handling share at a province market, none without a row.
  virtual std::optional<double> labour_row(const state::State& state, ids::Mkt market) const = 0;
  // Whether a crisis closes the resident district the market lies in.
  virtual bool district_closed(const world::World& world, const state::State& state,
                               ids::Mkt market) const = 0;
  // Gives the oversight record's open handling jobs at the place this lot.
  virtual void jobs_lot(state::State& state, ids::HouseIx house, const Place& place,
                        std::uint64_t lot, std::uint32_t turns, std::uint32_t carriers) const = 0;
  virtual bool watcher(const world::World& world, const state::State& state, ids::HouseIx house,
                       ids::Mkt market, bool led) const = 0;
  // The value the house exposes to those overseeing its handling of these lines at the
  // market with all carriers at work.
  virtual double exposure(const world::World& world, const state::State& state,
                          ids::HouseIx house, ids::Mkt market,
                          std::span<const SaleLine> lines) const = 0;

  // ---- trading parties ----
  // None when the party no longer exists.
  virtual std::optional<PartyClock> party(const state::State& state, const Party& party) const = 0;
  virtual void set_party(state::State& state, const Party& party,
                         const PartyClock& clock) const = 0;
  virtual std::optional<ids::Mkt> venture_market(const state::State& state,
                                                 ids::Id venture) const = 0;
};

}  // namespace sim::handling
