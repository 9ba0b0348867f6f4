#pragma once
// A small game for the money areas' tests: market 0 in copper, market 1 in area 1 and
// market 2 in area 2, each area with its fixed rows; pools are opened by hand.
#include <cstdint>
#include <optional>

#include "../least_world.hpp"
#include "ledger.hpp"
#include "money_areas/exchange.hpp"
#include "state.hpp"

namespace t_money_areas_fixture {

using sim::holders::HolderKind;
using sim::ids::Area;
using sim::ids::Holder;

struct MoneyGame {
  sim::world::World w;
  sim::state::State s;
  std::optional<sim::ledger::Accounts> none;
  const Area copper{0}, one{1}, two{2};

  MoneyGame() {
    w = sim::testing::least_world();
    w.area_of_market = {copper, one, two};
    w.extra_areas = 2;
    w.holder_layout = sim::holders::HolderLayout::make(2, 1, 3, 3);
    s = sim::state::State::make(w, 1);
  }
  std::int64_t& coin(Holder h) { return s.holders.coin[h.v]; }
  // Coin placed directly, counted as opening coin so that the books balance.
  void give(Holder h, std::int64_t wen) {
    coin(h) += wen;
    s.area_totals[s.holders.area[h.v].v].opening += wen;
  }
  // Opens the area's pool with these reserves, or sets them anew.
  void open_pool(Area a, std::int64_t copper_side, std::int64_t coin_side) {
    const auto* was = s.money.area(a);
    give(s.money.exchange_holder, copper_side - (was ? was->copper_reserve : 0));
    const Holder purse = s.money.rows_of(a)->exchange_purse;
    give(purse, coin_side - coin(purse));
    sim::money_areas::AreaMoney m;
    m.area = a;
    m.copper_reserve = copper_side;
    s.money.areas[a.v] = m;
  }
  const sim::money_areas::AreaRows& rows(Area a) { return *s.money.rows_of(a); }
  std::int64_t copper_reserve(Area a) { return s.money.area(a)->copper_reserve; }
  std::int64_t coin_reserve(Area a) { return coin(rows(a).exchange_purse); }
  Holder add(HolderKind kind, Area a, std::int64_t wen, std::uint32_t record = 0) {
    const Holder h = s.holders.push(kind, a, std::nullopt, record);
    give(h, wen);
    return h;
  }
  // The market rows: holders that keep no purses.
  static Holder market(std::uint32_t m) { return Holder{m}; }
};

}  // namespace t_money_areas_fixture
