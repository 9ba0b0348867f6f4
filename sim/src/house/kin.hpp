#pragma once
// The kin of a house: their wire ids, how a family is drawn when a house opens, and the
// characters and skills its members are given.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "house/kin_names.hpp"
#include "house/kin_rec.hpp"
#include "ids.hpp"

namespace sim::state {
struct State;
}
namespace sim::world {
struct World;
}
namespace sim::rng {
struct Rng;
}

namespace sim::house::kin {

// The id of the great house that a house kin id names, or "?" when no house has that index.
std::string house_tag(const state::State& state, std::uint32_t kin);

// A kin's wire id as the view of `shown` writes it: "{}-k{}" with the naming house and the
// ordinal for a house kin id, else "{}-n{}" with the shown house and the whole id.
std::string wire_id(const state::State& state, ids::HouseIx shown, std::uint32_t kin);

// A given name not yet used in the family, from the female list for a woman when it has
// any: a name already used is drawn again up to ten times, and the last draw stands.
std::string draw_given(rng::Rng& rng, const Names& names, bool female,
                       std::span<const std::string> used);

// The surname of a bride or groom from outside: one that differs from the house's.
std::string other_surname(rng::Rng& rng, const Names& names, std::string_view surname);

// A 64-bit key for a life that is known by a text rather than by a kin id.
std::uint64_t life_key(std::string_view text);

// Who a new kin is; the rest of his record starts empty.
struct NewKin {
  std::uint32_t id = 0;
  std::string surname;
  std::string given;
  std::uint8_t sex = 0;   // 0 male, 1 female
  std::uint8_t line = 1;  // 1 born into the house, 0 married into it
  std::int32_t born = 0;
  std::int32_t day = 0;  // today
  people::character::Character character;
  std::uint64_t seed = 0;  // the game's
};
// The kin, his age and his skills from his years; the skills follow from the life key
// when he has one, else from his id.
Kin make_kin_with_life(const world::World& world, const NewKin& who,
                       std::optional<std::uint64_t> life);

// What the drawing of a family settles of a member before he is made.
struct Member {
  std::uint8_t sex = 0;
  std::int32_t age = 0;
  std::string surname;
  std::uint8_t line = 1;
};

// Makes the members of a great house's family: ordinals from 1, characters keyed by id.
struct HouseMember {
  const world::World& world;
  rng::Rng& rng;
  const Names& names;
  std::uint64_t seed = 0;
  std::int32_t day = 0;
  ids::HouseIx house;
  std::vector<std::string> used{};  // the given names of the family so far
  std::uint32_t count = 0;
  Kin operator()(const Member& m);
};

// Makes the members of a merchant household's family: ids from the running count of such
// kin, which it advances, and life keys from the household's text and the member's number.
struct MerchantMember {
  const world::World& world;
  rng::Rng& rng;
  const Names& names;
  std::uint64_t seed = 0;
  std::int32_t day = 0;
  std::string household;
  std::uint32_t& running;
  std::vector<std::string> used{};
  std::uint32_t count = 0;
  Kin operator()(const Member& m);
};

// A family of `men` men headed by the first (men under 1 count as 1): the head, his
// sons and kinsmen, their wives and children and perhaps a daughter, all drawn from the
// one generator, the grown children's characters then mixed with their parents'.
std::vector<Kin> draw_family(const world::World& world, rng::Rng& rng, const Names& names,
                             std::uint64_t seed, std::string_view surname, std::int32_t day,
                             std::uint32_t men, ids::HouseIx house);
std::vector<Kin> draw_merchant_family(const world::World& world, rng::Rng& rng,
                                      const Names& names, std::uint64_t seed,
                                      std::string_view surname, std::int32_t day,
                                      std::uint32_t men, std::string_view household,
                                      std::uint32_t& running);

// Mixes each kin's character with his parents', the eldest first so that a parent is
// settled before his children; a changed kin draws his skills again as of `day`.
void of_parents_at_opening(const world::World& world, std::uint64_t seed, std::int32_t day,
                           std::vector<Kin>& family);

// A newborn's character: a fresh one mixed with the parents' (either may be unknown).
people::character::Character born_traits(const world::World& world, rng::Rng& rng,
                                         std::uint64_t seed,
                                         const people::character::Character* father,
                                         const people::character::Character* mother,
                                         std::string_view key);

}  // namespace sim::house::kin
