#pragma once
// A household: a great house's family, a non-player merchant's, or a family outside the
// game that stands only as the other side of a marriage.
#include <compare>
#include <cstdint>
#include <string>
#include <variant>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::state {
struct State;
}

namespace sim::household {

namespace home {
struct Great {
  ids::HouseIx house;
  SIM_FIELDS(house)
  auto operator<=>(const Great&) const = default;
};
struct Merchant {
  ids::Id agent;
  SIM_FIELDS(agent)
  auto operator<=>(const Merchant&) const = default;
};
struct Outside {
  std::uint8_t rank = 0;  // 0 commoner, 1 gentry, 2 official
  SIM_FIELDS(rank)
  auto operator<=>(const Outside&) const = default;
};
}  // namespace home

// Great houses order before merchant households, each by index (slot, then generation).
struct Home {
  std::variant<home::Great, home::Merchant, home::Outside> who;
  SIM_FIELDS(who)
  auto operator<=>(const Home&) const = default;
  bool operator==(const Home&) const = default;

  // The household's wire name: the house's id, or "a" with the merchant household's mark
  // and number. Not asked of an outside family.
  std::string tag(const state::State& state) const;
  // The wire id of a member or man of the household.
  std::string kin_tag(const state::State& state, std::uint32_t kin) const;
};

}  // namespace sim::household
