#include "handling/outside.hpp"

#include <string>

#include "house_rec.hpp"
#include "orders/kind_rec.hpp"
#include "state.hpp"

namespace sim::handling {

namespace {

// Until the houses, orders and parties are built the game has no convoys, warehouses,
// parked convoy orders, contracts, labour rows or trading parties.
class Game final : public Outside {
 public:
  // The houses' convoys are kept: the house's orders hand goods to them through handling.
  std::optional<ConvoyAt> convoy(const state::State& state, ids::HouseIx house,
                                 std::uint32_t id) const override {
    const house::House* h = state.houses.find(house);
    if (!h) return std::nullopt;
    for (const house::Convoy& c : h->convoys) {
      if (c.id != id) continue;
      return ConvoyAt{c.id, c.at, !c.travel, {c.units.boat, c.units.cart, c.units.ship, c.units.pack},
                      c.handling_unit.value_or(std::uint8_t{4}), c.leader.has_value()};
    }
    return std::nullopt;
  }
  std::vector<std::vector<ConvoyAt>> convoys(const state::State&) const override { return {}; }
  bool stores_pending(const state::State&, ids::HouseIx, std::uint32_t, ids::Mkt) const override {
    return false;
  }
  bool put_convoy(state::State&, ids::HouseIx, std::uint32_t, const Goods&) const override {
    return false;
  }
  bool put_warehouse(state::State&, ids::HouseIx, ids::Mkt, const Goods&) const override {
    return false;
  }
  bool park(state::State&, ids::HouseIx, std::uint32_t, const orders::Order&) const override {
    return false;
  }
  Status run_pending(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                     std::size_t) const override {
    return {};
  }
  Result<orders::Outcome> execute(const world::World&, state::State&, derived::Derived&,
                                  ids::HouseIx, const orders::Order& order) const override {
    return orders::Outcome{orders::Refused{"unknown order " + std::string(order.kind->type_name())}};
  }
  void delivered(state::State&, std::uint32_t, std::int64_t) const override {}
  std::optional<double> labour_row(const state::State&, ids::Mkt) const override {
    return std::nullopt;
  }
  bool district_closed(const world::World&, const state::State&, ids::Mkt) const override {
    return false;
  }
  void jobs_lot(state::State&, ids::HouseIx, const Place&, std::uint64_t, std::uint32_t,
                std::uint32_t) const override {}
  bool watcher(const world::World&, const state::State&, ids::HouseIx, ids::Mkt,
               bool) const override {
    return false;
  }
  double exposure(const world::World&, const state::State&, ids::HouseIx, ids::Mkt,
                  std::span<const SaleLine>) const override {
    return 0;
  }
  std::optional<PartyClock> party(const state::State&, const Party&) const override {
    return std::nullopt;
  }
  void set_party(state::State&, const Party&, const PartyClock&) const override {}
  std::optional<ids::Mkt> venture_market(const state::State&, ids::Id) const override {
    return std::nullopt;
  }
};

}  // namespace

const Outside& game() {
  static const Game g;
  return g;
}

}  // namespace sim::handling
