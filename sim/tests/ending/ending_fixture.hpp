#pragma once
// A new sample-era state for the ending's tests, with helpers that set a house's wealth,
// add rival houses and kin, and place convoys.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "derived.hpp"
#include "holders.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "state.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace sim::testing::ending_fixture {

// A province market of the sample era by its id.
inline ids::Mkt sample_market(std::string_view id) {
  const auto& ids = sample_world().market_ids;
  for (std::size_t m = 0; m < ids.size(); ++m)
    if (ids[m] == id) return ids::Mkt{static_cast<std::uint16_t>(m)};
  ADD_FAILURE() << "no market " << id;
  return ids::Mkt{0};
}

// Markets of the sample era by their circuit's region.
inline const ids::Mkt kBianjing = sample_market("bianjing");  // north
inline const ids::Mkt kChenliu = sample_market("chenliu");    // north
inline const ids::Mkt kSuzhou = sample_market("suzhou");      // south
inline const ids::Mkt kHuzhou = sample_market("huzhou");      // south
inline const ids::Mkt kHangzhou = sample_market("hangzhou");  // south, the era's seat
inline const ids::Mkt kEzhou = sample_market("ezhou");        // half-way
inline const ids::Mkt kYanzhou = sample_market("yanzhou");    // north

struct Fixture {
  world::World world;
  state::State state;
  derived::Derived derived;

  explicit Fixture(world::World w = sample_world()) : world(std::move(w)) {
    auto s = new_state(world, 7, kHangzhou);
    if (!s) {
      ADD_FAILURE() << s.error().message;
      return;
    }
    state = std::move(*s);
    derived = derived::Derived::rebuild(world, state);
  }

  void rebuild() { derived = derived::Derived::rebuild(world, state); }
  house::House& house(std::size_t i = 0) { return state.houses.list.at(i); }
  std::int64_t& coin(std::size_t i = 0) { return state.holders.coin.at(house(i).holder.v); }
  double wealth(std::size_t i = 0) {
    return house::wealth(world, state, ids::HouseIx{static_cast<std::uint16_t>(i)}).wealth;
  }
  // Moves the house's cash so that its wealth is `target` wen.
  void set_wealth(std::size_t i, double target) {
    coin(i) += static_cast<std::int64_t>(target - wealth(i));
  }
  // A copy of house 0 with its own purse and no kin, convoys or buildings.
  std::size_t add_house(std::string id) {
    house::House h = house(0);
    h.id = std::move(id);
    h.is_player = false;
    h.kin.clear();
    h.convoys.clear();
    h.warehouses.clear();
    h.branches.clear();
    h.workshops.clear();
    h.loans.clear();
    h.messages.clear();
    h.deposit = 0;
    const ids::Area area = state.holders.area.at(house(0).holder.v);
    h.holder = state.holders.push(holders::HolderKind::House, area, std::nullopt,
                                  static_cast<std::uint32_t>(state.houses.size()));
    state.houses.list.push_back(std::move(h));
    return state.houses.size() - 1;
  }
  // A kin member of the house's blood (or married in), at no post.
  house::kin::Kin& add_kin(std::size_t i, std::string name, bool blood = true, bool woman = false) {
    house::kin::Kin k;
    k.id = house::kin::kin_id(ids::HouseIx{static_cast<std::uint16_t>(i)},
                              static_cast<std::uint8_t>(house(i).kin.size() + 100));
    k.name = std::move(name);
    k.line = blood ? 1 : 0;
    k.sex = woman ? 1 : 0;
    house(i).kin.push_back(std::move(k));
    return house(i).kin.back();
  }
  std::vector<std::string> messages(std::size_t i = 0) {
    std::vector<std::string> out;
    for (const auto& m : house(i).messages) out.push_back(m.text);
    return out;
  }
};

}  // namespace sim::testing::ending_fixture
