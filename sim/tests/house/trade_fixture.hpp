#pragma once
// A house trading over the least world: markets 0 and 1 in copper hold grain (good 0) and
// good 2 (stock 40 and 25 units); goods weigh 1, 2, 0.5 and 3 jin and are priced 2, 5, 40
// and 12.5 wen a unit. House 0 sits at market 1 with 10,000 wen and one kin, id 7.
#include <cstdint>
#include <limits>

#include "../least_world.hpp"
#include "derived.hpp"
#include "holders.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::testing::house_trade {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr ids::Qty kUnit = 1'000'000;
inline constexpr ids::HouseIx kHouse{0};
inline constexpr std::uint32_t kKin = 7;
inline constexpr double kKinPractice = 18;

inline world::World trade_world() {
  world::World w = least_world();
  w.curve_exponents = {2.5, 2.5, 1 / 0.7, 1.0};
  w.market_names = {"Anle", "Baiyun", "Cuiping"};
  const double prices[] = {2.0, 5.0, 40.0, 12.5};
  const double weights[] = {1.0, 2.0, 0.5, 3.0};
  for (std::size_t g = 0; g < 4; ++g) {
    w.goods[g].base_price = prices[g];
    w.goods[g].weight_jin = weights[g];
  }
  return w;
}

inline state::State trade_state(const world::World& w) {
  state::State st = state::State::make(w, 3);
  st.markets = market::Markets::make(3, 4);
  auto& g = st.markets;
  for (std::size_t m = 0; m < 3; ++m) {
    g.stock[m * 4 + 0] = 40 * kUnit;
    g.usual[m * 4 + 0] = 2;
    g.stock[m * 4 + 2] = 25 * kUnit;
    g.usual[m * 4 + 2] = 0.5;
    g.demand[m * 4 + 2] = 0.5;
    st.holders.coin[m] = 100'000;
  }
  house::House h;
  h.id = "player";
  h.seat = ids::Mkt{1};
  h.holder = st.holders.push(holders::HolderKind::House, ids::Area{0}, std::nullopt, 0);
  st.holders.coin[h.holder.i()] = 10'000;
  house::kin::Kin k;
  k.id = kKin;
  k.name = "Zhao Yi";
  k.goods = kKinPractice;
  h.kin.push_back(k);
  st.houses.list.push_back(std::move(h));
  return st;
}

struct Fixture {
  world::World w = trade_world();
  state::State s = trade_state(w);
  derived::Derived d = derived::Derived::rebuild(w, s);

  ids::Holder holder() const { return s.houses.list[0].holder; }
  std::int64_t coin(ids::Holder h) const { return s.holders.coin[h.i()]; }
  std::int64_t market_coin(ids::Mkt m) const { return s.holders.coin[m.i()]; }
  ids::Qty stock(ids::Mkt m, ids::Good g) const { return s.markets.stock_of(m, g); }
};

}  // namespace sim::testing::house_trade
