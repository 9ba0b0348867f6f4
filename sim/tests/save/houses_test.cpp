// Houses in the save: a busy house comes back byte for byte, and the orders it keeps are
// checked against the world before the game goes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../least_world.hpp"
#include "../orders/sample_kinds.hpp"
#include "handling_rec.hpp"
#include "house_rec.hpp"
#include "orders/kind_rec.hpp"
#include "save.hpp"
#include "state/open.hpp"

namespace t_save_houses {

using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using Bytes = std::vector<std::uint8_t>;
namespace kind = sim::orders::kind;

sim::orders::Order order_of(sim::orders::Kind k, std::optional<sim::orders::By> by) {
  sim::orders::Order o;
  o.kind = std::move(k);
  o.by = by;
  o.system = sim::orders::System::Trade;
  return o;
}

std::vector<sim::orders::Order> some_orders() {
  std::vector<sim::orders::Order> out;
  out.push_back(
      order_of({kind::Buy{sim::orders::TradeTarget::Convoy, 3, Mkt{1}, Good{2}, 4.5, 30}},
               sim::orders::By::Player));
  out.push_back(order_of({kind::Sell{sim::orders::TradeTarget::Warehouse, std::nullopt, Mkt{2},
                                     Good{0}, 1, 2, true}},
                         sim::orders::By::Auto));
  out.push_back(order_of({kind::Move{3, Mkt{0}}}, std::nullopt));
  return out;
}

// A house with something in every kind of field: kin, convoys on the road and standing,
// warehouses, loans, books, messages and a trade round.
sim::house::House busy_house(std::uint16_t index) {
  sim::house::House h;
  h.id = index == 0 ? "player" : "wang";
  h.name = "House of Wang";
  h.is_player = index == 0;
  h.holder = sim::ids::Holder{1};
  h.seat = Mkt{1};
  h.standing = 55.5;
  sim::house::kin::Kin k;
  k.id = sim::house::kin::kin_id(HouseIx{index}, 1);
  k.name = "Wang Lu";
  k.character.money = -1;
  k.character.hardy = 1;
  k.assignment = sim::orders::assignment::Convoy{3};
  k.born = -4000;
  k.father = 7;
  k.mourning_until = -1;
  k.faction = 1;
  k.road = 0.25;
  k.travelling = sim::house::kin::Travelling{Mkt{2}, 1234};
  k.life = 99;
  sim::household::upbringing::Charge charge;
  charge.hads.push_back({"tutor", sim::household::upbringing::rearer::Person{"t:1"}, 3, {}, 1});
  charge.rearer = sim::household::upbringing::rearer::Hand{4};
  charge.counts[5] = 2;
  k.upbringing = charge;
  h.kin = {k, sim::house::kin::Kin{}};
  h.head = k.id;

  sim::house::Convoy c;
  c.id = 3;
  c.leader = k.id;
  c.units = {1, 2, 0, 0.5};
  c.at = Mkt{0};
  c.travel = sim::movement::Trip{.from = Mkt{0}, .to = Mkt{0}, .route = {}, .leg = 0, .edge = {}};
  c.cargo = {1'000'000, 0, 5, 0};
  c.cost_basis = {20, 0, 1, 0};
  c.pending = some_orders();
  c.standing = sim::house::Standing{{}, 2, 1};
  c.auto_ = true;
  c.licence = sim::house::Licence{Mkt{2}, Mkt{1}, 3, 400};
  c.arrived = 10;
  c.handling_unit = 2;
  c.earned = sim::house::Earned{1, -50};
  c.bargains.push_back({Mkt{1}, Good{2}, sim::bargain::Side::Sell,
                        sim::bargain::ExchangeStatus::Agreed, 2.5, false, 9, {{4, 3.5}, {3, {}}}});
  c.hidden = sim::house::Hidden{1, 2, 80.25};
  c.met.push_back({sim::people::toll::met::Paid{40}, "clerk:1", Mkt{2}});
  c.met.push_back({sim::people::toll::met::Held{1.5}, "clerk:2", Mkt{1}});
  sim::house::Convoy standing;
  standing.id = 5;
  standing.at = Mkt{2};
  standing.cargo.assign(4, 0);
  standing.cost_basis.assign(4, 0);
  h.convoys = {c, standing};
  h.warehouses[Mkt{2}] = {0, 3, 0, 7};
  h.workshops.push_back({6, Mkt{1}, 2, 3, true, false});
  h.branches.push_back({k.id, Mkt{1}});
  h.loans.push_back({1, 1000, 800, 12, 4, 0.015, 10, 370, sim::house::LoanStatus::Defaulted});
  h.deposit = -3;
  h.systems = {true, false, true, false, false, true};
  h.priorities.reserve = 0.5;
  h.priorities.avoid_goods = {Good{1}};
  h.posture_chosen = true;
  h.agent = std::vector<std::uint8_t>{0, 5};
  h.cadence = 3;
  h.ended = sim::house::Ended{400, "ruined"};
  h.ledger.push_back({-1, std::vector<std::int64_t>(34, 2), std::vector<std::int64_t>(34, -1)});
  h.books.days.push_back({5, {1}, {2}});
  h.books.convoys.push_back({3, 10, 5, 2});
  h.books.routes.push_back({{Mkt{0}, Mkt{2}}, 1, 2, 3});
  h.books.markets[Mkt{1}] = {100, 50};
  h.books.annual[{1, Mkt{1}}] = 70;
  h.books.branch_months[Mkt{1}] = {1, 2, 3, 4, {{5, 6, 7, 8}}};
  h.messages.push_back({4, "sold 1.0 for 30"});
  h.trade_volume[Mkt{0}] = 900;
  h.round.rate_today = 0.2;
  h.round.round.stops.push_back({1, 0x0F0, 1});
  h.round.head = 12;
  h.round.outward[3] = {1, 2, 3, 4, 5, Mkt{2}};
  h.round.sourcing[3] = {{{Good{1}, 2'000'000}}, 5, 9, Mkt{0}, Mkt{1}, true};
  h.round.collecting[5] = Mkt{2};
  h.round.unpaid[5] = 8;
  h.opening_cash = 300000;
  h.coin_at_work[11] = -9;
  return h;
}

sim::state::State game_with_houses() {
  auto s = sim::state::open_mission(sim::testing::least_world(), 99, {}, std::nullopt);
  if (!s) ADD_FAILURE() << s.error().message;
  s->houses.list = {busy_house(0), busy_house(1)};
  s->handling.waiting.emplace_back(HouseIx{1}, some_orders()[1]);
  return *s;
}

TEST(SavedHouses, ComeBackWholeAndSaveToTheSameBytes) {
  sim::state::State s = game_with_houses();
  // Orders of every kind wait on a standing convoy and for handling, filled and bare.
  std::vector<sim::orders::Order>& waiting = s.houses.list[1].convoys[1].pending;
  for (std::size_t tag = 0; tag < sim::orders::kKinds; ++tag) {
    sim::orders::Order o = order_of(sim::testing::sample_kind(tag, tag % 3 == 0, tag + 1),
                                    static_cast<sim::orders::By>(tag % 4));
    if (tag % 2 == 0) o.origin_value = -7 * static_cast<std::int64_t>(tag);
    if (tag % 5 == 0) o.note = "rule " + std::to_string(tag);
    o.bad_goods = tag % 7 == 0;
    waiting.push_back(o);
    if (tag % 10 == 0) s.handling.waiting.emplace_back(HouseIx{0}, o);
  }
  auto first = sim::save::saved(s, std::nullopt);
  ASSERT_TRUE(first) << first.error().message;
  auto loaded = sim::save::load_carried(*first);
  ASSERT_TRUE(loaded) << loaded.error().message;
  EXPECT_TRUE(loaded->state.houses == s.houses);
  auto second = sim::save::saved(loaded->state, std::nullopt);
  ASSERT_TRUE(second);
  EXPECT_EQ(*first, *second);
}

// Orders read from a save have met no parser: an index past the world's tables refuses the
// save as it is resumed, wherever the order waits. So do a house's places and rows.
TEST(SavedHouses, WhatTheWorldLacksIsRefused) {
  const sim::world::World w = sim::testing::least_world();
  const std::string unread = "the save's state does not read: ";
  struct Case {
    const char* what;
    void (*forge)(sim::state::State&);
    std::string message;  // empty: the save fits
  };
  const Case cases[] = {
      {"as saved", [](sim::state::State&) {}, ""},
      {"a market past the world's",
       [](sim::state::State& s) {
         s.houses.list[1].convoys[0].pending[2].kind =
             sim::orders::Kind{kind::Move{3, Mkt{3}}};
       },
       unread + "convoy 3 of the house wang waits with an order that names market 3, beyond "
                "the 3 markets of this era"},
      {"a good in a nested record",
       [](sim::state::State& s) {
         kind::SetPriorities p;
         p.priorities.avoid_goods = {Good{1}, Good{4}};
         s.houses.list[0].convoys[0].pending.push_back(
             order_of(sim::orders::Kind{p}, std::nullopt));
       },
       unread + "convoy 3 of the house player waits with an order that names good 4, beyond "
                "the 4 goods of this era"},
      {"goods being handled of a good the world lacks",
       [](sim::state::State& s) {
         sim::handling::Work work;
         work.goods = {sim::handling::Goods{Good{4}, 1, 0}};
         s.handling.scales[{HouseIx{0}, sim::handling::Convoy{3}}] = {work};
       },
       unread + "goods being handled are of good 4, beyond the 4 goods of this era"},
      {"a house waiting for handling",
       [](sim::state::State& s) { s.handling.waiting[0].first = HouseIx{2}; },
       unread + "an order waiting for handling is of house 2, beyond the 2 houses of this game"},
      {"an order waiting for handling",
       [](sim::state::State& s) {
         s.handling.waiting[0].second.kind = sim::orders::Kind{kind::Move{1, Mkt{700}}};
       },
       unread + "an order of the house wang waiting for handling names market 700, beyond the "
                "3 markets of this era"},
      {"a convoy standing past the world's markets",
       [](sim::state::State& s) { s.houses.list[1].convoys[1].at = Mkt{3}; },
       "the save is of another world: the house House of Wang stands where this era has no "
       "market"},
      {"a cargo row of another count of goods",
       [](sim::state::State& s) { s.houses.list[0].convoys[1].cost_basis.resize(5); },
       "the save is of another world: the house House of Wang stands where this era has no "
       "market"},
      {"a trip to a market the world lacks",
       [](sim::state::State& s) {
         s.houses.list[0].convoys[0].travel = sim::movement::Trip{.from = Mkt{0}, .to = Mkt{5}, .route = {}, .leg = 0, .edge = {}};
       },
       "the save holds a trip from 0 to 5 on routes this version of the game no longer has"},
  };
  for (const Case& c : cases) {
    sim::state::State s = game_with_houses();
    // Standing convoys: the trips' routes are not what this test looks at.
    for (sim::house::House& h : s.houses.list) h.convoys[0].travel.reset();
    c.forge(s);
    auto bytes = sim::save::saved(s, std::nullopt);
    ASSERT_TRUE(bytes) << c.what;
    auto loaded = sim::save::load_carried(*bytes);
    ASSERT_TRUE(loaded) << c.what << ": " << loaded.error().message;
    auto resumed = sim::save::resumed(w, std::move(loaded->state), std::nullopt);
    if (c.message.empty()) {
      EXPECT_TRUE(resumed) << c.what << ": " << resumed.error().message;
    } else {
      ASSERT_FALSE(resumed) << c.what;
      EXPECT_EQ(resumed.error().message, c.message) << c.what;
    }
  }
}

}  // namespace t_save_houses
