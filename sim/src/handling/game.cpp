#include "handling/outside.hpp"

#include <algorithm>
#include <string>

#include "house/convoys.hpp"
#include "house_rec.hpp"
#include "movement.hpp"
#include "orders/kind_rec.hpp"
#include "state.hpp"

namespace sim::handling {

namespace {

ConvoyAt convoy_at(const house::House& h, const house::Convoy& c) {
  ConvoyAt at;
  at.id = c.id;
  at.market = c.at;
  at.standing = !c.travel;
  at.units = {c.units.boat, c.units.cart, c.units.ship, c.units.pack};
  at.kind = c.handling_unit.value_or(4);
  at.led = c.leader && std::any_of(h.kin.begin(), h.kin.end(),
                                   [&](const house::kin::Kin& k) { return k.id == *c.leader; });
  return at;
}

house::Convoy* find_convoy(state::State& state, ids::HouseIx house, std::uint32_t id) {
  house::House* h = state.houses.find(house);
  if (h == nullptr) return nullptr;
  for (house::Convoy& c : h->convoys)
    if (c.id == id) return &c;
  return nullptr;
}

// The houses' convoys and warehouses take and give their goods here; until the orders and
// parties are built the game has no parked convoy orders, contracts, labour rows or trading
// parties.
class Game final : public Outside {
 public:
  std::optional<ConvoyAt> convoy(const state::State& state, ids::HouseIx house,
                                 std::uint32_t id) const override {
    const house::House* h = state.houses.find(house);
    if (h == nullptr) return std::nullopt;
    for (const house::Convoy& c : h->convoys)
      if (c.id == id) return convoy_at(*h, c);
    return std::nullopt;
  }
  std::vector<std::vector<ConvoyAt>> convoys(const state::State& state) const override {
    std::vector<std::vector<ConvoyAt>> out(state.houses.size());
    for (std::size_t h = 0; h < state.houses.size(); ++h) {
      const house::House& house = state.houses.list[h];
      out[h].reserve(house.convoys.size());
      for (const house::Convoy& c : house.convoys) out[h].push_back(convoy_at(house, c));
    }
    return out;
  }
  bool stores_pending(const state::State&, ids::HouseIx, std::uint32_t, ids::Mkt) const override {
    return false;
  }
  bool put_convoy(state::State& state, ids::HouseIx house, std::uint32_t id,
                  const Goods& line) const override {
    house::Convoy* c = find_convoy(state, house, id);
    if (c == nullptr) return false;
    const std::size_t g = line.good.i();
    if (c->cargo.size() <= g) c->cargo.resize(g + 1, 0);
    if (c->cost_basis.size() <= g) c->cost_basis.resize(g + 1, 0);
    c->cargo[g] += line.qty;
    c->cost_basis[g] += line.cost;
    // Goods that come aboard a convoy already on its way travel to its end with the rest.
    if (c->travel) {
      const movement::Load load{line.good, line.qty};
      state.movement.heading_to(c->travel->to, std::span(&load, 1));
    }
    return true;
  }
  bool put_warehouse(state::State& state, ids::HouseIx house, ids::Mkt market,
                     const Goods& line) const override {
    house::House* h = state.houses.find(house);
    if (h == nullptr) return false;
    auto w = h->warehouses.find(market);
    if (w == h->warehouses.end()) return false;
    const std::size_t g = line.good.i();
    if (w->second.size() <= g) w->second.resize(g + 1, 0);
    w->second[g] += line.qty;
    return true;
  }
  bool park(state::State&, ids::HouseIx, std::uint32_t, const orders::Order&) const override {
    return false;
  }
  Status run_pending(const world::World& world, state::State& state, derived::Derived& derived,
                     ids::HouseIx house, std::size_t convoy) const override {
    return house::convoys::run_pending(world, state, derived, house, convoy);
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
