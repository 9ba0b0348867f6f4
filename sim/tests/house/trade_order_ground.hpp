#pragma once
// A small trading ground for the house's trade orders: markets 0 and 1 in copper, market 2
// in the second money area; a house seated at market 1 with a warehouse at markets 0 and 2,
// a led convoy standing at market 0, an unled one at market 1 and a full one at market 0.
#include <cstdint>
#include <optional>
#include <vector>

#include "../least_world.hpp"
#include "derived.hpp"
#include "handling.hpp"
#include "holders.hpp"
#include "house/trade_order.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "money_areas/exchange.hpp"
#include "orders_rec.hpp"
#include "save.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::testing::trade_ground {

inline constexpr ids::HouseIx kH{0};
inline constexpr std::uint32_t kLed = 7;   // at market 0, led by kin 1, two carts
inline constexpr std::uint32_t kAway = 8;  // at market 1, no leader, one cart
inline constexpr std::uint32_t kFull = 9;  // at market 0, one pack loaded past its room
inline constexpr ids::Qty kU = ids::kUnit;

inline world::World ground_world() {
  world::World w = least_world();
  const double prices[] = {2.0, 5.0, 40.0, 12.5};
  const double weights[] = {1.0, 1.0, 2.0, 1.0};
  for (std::size_t g = 0; g < 4; ++g) {
    w.goods[g].base_price = prices[g];
    w.goods[g].weight_jin = weights[g];
  }
  w.curve_exponents = {2.5, 2.5, 1 / 0.7, 1.0};
  w.market_names = {"Anle", "Baiyun", "Cuiping"};
  w.sea_ports = {true, false, false};
  return w;
}

inline house::Convoy convoy(std::uint32_t id, ids::Mkt at, std::optional<std::uint32_t> leader,
                            sim::orders::Units units) {
  house::Convoy c;
  c.id = id;
  c.at = at;
  c.leader = leader;
  c.units = units;
  c.cargo.assign(4, 0);
  c.cost_basis.assign(4, 0);
  return c;
}

struct Ground {
  world::World w = ground_world();
  state::State s = fill(state::State::make(w, 3));
  derived::Derived d = derived::Derived::rebuild(w, s);

  static state::State fill(state::State st) {
    st.markets = market::Markets::make(3, 4);
    auto& g = st.markets;
    for (std::size_t m = 0; m < 3; ++m) {
      g.stock[m * 4 + 0] = 400 * kU;
      g.usual[m * 4 + 0] = 20;
      g.stock[m * 4 + 2] = 250 * kU;
      g.usual[m * 4 + 2] = 5;
      g.demand[m * 4 + 2] = 5;
      g.usual[m * 4 + 3] = 5;
    }
    for (std::size_t m = 0; m < 3; ++m) st.holders.coin[m] = 100'000;
    st.houses.list.resize(1);
    house::House& h = st.houses.list[0];
    h.id = "player";
    h.is_player = true;
    h.seat = ids::Mkt{1};
    h.holder = st.holders.push(holders::HolderKind::House, ids::Area{0}, std::nullopt, 0);
    st.holders.coin[h.holder.i()] = 1'000'000;
    for (std::uint32_t id : {1u, 2u}) {
      house::kin::Kin k;
      k.id = id;
      k.name = id == 1 ? "Lu Bo" : "Lu Zhong";
      h.kin.push_back(k);
    }
    h.head = 1;
    h.warehouses[ids::Mkt{0}] = {0, 0, 50 * kU, 0};
    h.warehouses[ids::Mkt{2}] = {0, 0, 50 * kU, 0};
    sim::orders::Units carts;
    carts.cart = 2;
    h.convoys.push_back(convoy(kLed, ids::Mkt{0}, 1u, carts));
    h.convoys[0].cargo[2] = 30 * kU;
    h.convoys[0].cost_basis[2] = 900;
    carts.cart = 1;
    h.convoys.push_back(convoy(kAway, ids::Mkt{1}, std::nullopt, carts));
    sim::orders::Units pack;
    pack.pack = 1;
    h.convoys.push_back(convoy(kFull, ids::Mkt{0}, std::nullopt, pack));
    h.convoys[2].cargo[3] = 500 * kU;
    h.convoys[2].cost_basis[3] = 5000;
    return st;
  }

  house::House& house() { return s.houses[kH]; }
  house::Convoy& convoy_of(std::uint32_t id) {
    for (house::Convoy& c : house().convoys)
      if (c.id == id) return c;
    return house().convoys.front();
  }
  std::int64_t funds() const { return money_areas::exchange::funds(s, s.houses[kH].holder); }
  std::vector<std::uint8_t> bytes() const {
    auto b = save::saved(s, std::nullopt);
    return b ? *b : std::vector<std::uint8_t>{};
  }
  // Runs the double-hours of handling until nothing is left at the scales, at most ten days.
  void handle_all() {
    for (int i = 0; i < 120; ++i) {
      const std::uint8_t old = s.hour;
      handling::start(w, s);
      s.hour = static_cast<std::uint8_t>((old + 1) % 12);
      if (s.hour == 0) ++s.day;
      if (old >= 3 && old <= 8) {
        auto r = handling::release(w, s, d, handling::progress(w, s));
        if (!r) return;
      }
      if (s.hour == 3) handling::start(w, s);
    }
  }
};

}  // namespace sim::testing::trade_ground
