#pragma once
// A sample game with one more house of our own for the house's order tests: seated at the
// first market, a convoy standing at the second, a warehouse there, a grown son.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "derived.hpp"
#include "house/orders.hpp"
#include "house_rec.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "../sample_world.hpp"
#include "save.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace sim::testing::house_exec {

inline constexpr std::uint32_t kConvoy = 7;
inline constexpr std::uint32_t kSon = 0x80000001u;
inline const ids::Mkt kSeat{0};
inline const ids::Mkt kThere{1};

inline const testing::OpenedSample& opened() { return testing::opened_sample(); }

// The answer as one text: its refusal, "done: {detail}", or "error: {}".
inline std::string said(const Result<orders::Outcome>& r) {
  if (!r) return "error: " + r.error().message;
  if (const auto* x = std::get_if<orders::Refused>(&*r)) return x->reason;
  return "done: " + std::get<orders::Done>(*r).detail.value_or("");
}

template <class K>
orders::Order order_of(K kind, orders::By by = orders::By::Player) {
  orders::Order o;
  o.kind = orders::Kind{std::move(kind)};
  o.by = by;
  return o;
}

struct Game {
  const world::World& world = sample_world();
  state::State state = opened().state;
  derived::Derived derived = opened().derived;
  ids::HouseIx h{static_cast<std::uint16_t>(opened().state.houses.size())};

  explicit Game(std::int64_t coin = 0) {
    house::House house;
    house.id = "tester";
    house.seat = kSeat;
    house.holder = state.holders.push(holders::HolderKind::House, ids::Area{0}, std::nullopt,
                                      h.i());
    state.holders.coin[house.holder.v] = coin;
    house::Convoy convoy;
    convoy.id = kConvoy;
    convoy.at = kThere;
    convoy.cargo.assign(world.goods.size(), 0);
    convoy.cost_basis.assign(world.goods.size(), 0);
    house.convoys.push_back(convoy);
    house.warehouses[kThere].assign(world.goods.size(), 0);
    house::kin::Kin son;
    son.id = kSon;
    son.name = "Lin Bao";
    son.age = 20;
    son.line = 1;
    house.kin.push_back(son);
    state.houses.list.push_back(std::move(house));
  }
  house::House& house() { return state.houses[h]; }
  house::Convoy& convoy() { return house().convoys[0]; }

  Result<orders::Outcome> run(const orders::Order& order, bool pending = false) {
    auto r = house::orders::execute(world, state, derived, h, order, pending, std::nullopt,
                                    nullptr);
    if (!r) return r.fail();
    if (!*r) return err("not a house order");
    return std::move(**r);
  }
  std::vector<std::uint8_t> bytes() const {
    auto b = save::saved(state, std::nullopt);
    if (!b) ADD_FAILURE() << b.error().message;
    return b ? *b : std::vector<std::uint8_t>{};
  }
};

}  // namespace sim::testing::house_exec
