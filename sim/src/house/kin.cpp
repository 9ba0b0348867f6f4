#include "house/kin.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "core/num.hpp"
#include "hash.hpp"
#include "people/capability.hpp"
#include "people/character.hpp"
#include "rng.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::kin {

namespace {

using people::character::Character;

std::int32_t draw_index(rng::Rng& rng, std::size_t n) {
  return static_cast<std::int32_t>(std::floor(rng.next() * static_cast<double>(n)));
}

// Entry i of the list, or the empty text past its end.
std::string entry_or_empty(const std::vector<std::string>& list, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                             : std::string();
}

std::int32_t whole_draw(rng::Rng& rng, double span) {
  return static_cast<std::int32_t>(std::floor(rng.next() * span));
}

// Born so many whole years and a drawn part of a year before today.
std::int32_t born_before(const world::World& world, rng::Rng& rng, std::int32_t day,
                         std::int32_t age) {
  const double per_year = world.settings.settings.days_per_year;
  return sat_i32(static_cast<double>(day) - age * per_year - std::floor(rng.next() * per_year));
}

void draw_skills(const world::World& world, std::uint64_t seed, std::int32_t day, Kin& k) {
  const auto& cap = world.settings.people.capability;
  const double years =
      (static_cast<double>(day) - static_cast<double>(k.born)) / world.settings.settings.days_per_year -
      cap.work_age;
  const people::capability::Practice p =
      people::capability::brought_at(cap, seed, k.life ? *k.life : k.id, k.character.hardy != 0,
                                     k.character.aptitude, years, {1, 1, 1});
  k.road = p.road;
  k.goods = p.goods;
  k.accounts = p.accounts;
}

// The family around a head, members made by `make` in the order their draws are taken.
template <class Make>
std::vector<Kin> draw_family_at(const world::World& world, rng::Rng& rng, const Names& names,
                                std::string_view surname, std::uint32_t men, Make& make) {
  const std::string house_surname(surname);
  std::vector<Kin> family;
  const std::int32_t head_age = 40 + whole_draw(rng, 19);
  family.push_back(make(Member{0, head_age, house_surname, 1}));
  const std::uint32_t head = family.front().id;

  std::vector<std::size_t> sons;
  for (std::uint32_t i = 1; i < men; ++i) {
    const std::int32_t age = 18 + whole_draw(rng, 21);
    Kin man = make(Member{0, age, house_surname, 1});
    if (head_age - age >= 18) {
      man.father = head;
      sons.push_back(family.size());
    }
    family.push_back(std::move(man));
  }

  std::optional<std::size_t> wife;
  if (rng.next() < 0.85) {
    const std::int32_t age = std::max(16, head_age - whole_draw(rng, 7) - 2);
    Kin w = make(Member{1, age, other_surname(rng, names, house_surname), 0});
    w.spouse = head;
    family.front().spouse = w.id;
    for (std::size_t s : sons)
      if (age - family[s].age > 15) family[s].mother = w.id;
    wife = family.size();
    family.push_back(std::move(w));
  }

  const double boys = world.settings.settings.household.boy_share;
  for (std::size_t s : sons) {
    if (family[s].age <= 21) continue;
    if (!(rng.next() < 0.7)) continue;
    const std::uint32_t son = family[s].id;
    const std::int32_t age = std::max(16, family[s].age - whole_draw(rng, 5) - 1);
    Kin w = make(Member{1, age, other_surname(rng, names, house_surname), 0});
    w.spouse = son;
    family[s].spouse = w.id;
    const std::uint32_t mother = w.id;
    family.push_back(std::move(w));
    const std::int32_t children = whole_draw(rng, 3);
    const double span = age <= 16 ? 1.0 : static_cast<double>(std::min(age - 16, 9));
    for (std::int32_t c = 0; c < children; ++c) {
      const std::int32_t child_age = whole_draw(rng, span);
      const std::uint8_t sex = rng.next() < boys ? 0 : 1;
      Kin child = make(Member{sex, child_age, house_surname, 1});
      child.father = son;
      child.mother = mother;
      family.push_back(std::move(child));
    }
  }

  if (rng.next() < 0.6) {
    const std::int32_t age = 8 + whole_draw(rng, 10);
    Kin d = make(Member{1, age, house_surname, 1});
    if (head_age - age > 17) d.father = head;
    if (wife && family[*wife].age - age > 15) d.mother = family[*wife].id;
    family.push_back(std::move(d));
  }
  return family;
}

}  // namespace

std::string house_tag(const state::State& state, std::uint32_t kin) {
  const std::uint32_t h = house_bits(kin);
  if (h >= state.houses.size()) return "?";
  return state.houses.list[h].id;
}

std::string wire_id(const state::State& state, ids::HouseIx shown, std::uint32_t kin) {
  if (is_house_kin(kin)) return fmt::format("{}-k{}", house_tag(state, kin), ordinal(kin));
  return fmt::format("{}-n{}", state.houses[shown].id, kin);
}

std::string draw_given(rng::Rng& rng, const Names& names, bool female,
                       std::span<const std::string> used) {
  const std::vector<std::string>& list = female && !names.female.empty() ? names.female : names.given;
  std::string name = entry_or_empty(list, draw_index(rng, list.size()));
  for (int again = 0; again < 10 && std::find(used.begin(), used.end(), name) != used.end();
       ++again)
    name = entry_or_empty(list, draw_index(rng, list.size()));
  return name;
}

std::string other_surname(rng::Rng& rng, const Names& names, std::string_view surname) {
  const std::vector<std::string>& list = names.surnames;
  std::string name = entry_or_empty(list, draw_index(rng, list.size()));
  for (int again = 0; again < 10 && name == surname; ++again)
    name = entry_or_empty(list, draw_index(rng, list.size()));
  if (name != surname) return name;
  for (const std::string& s : list)
    if (s != surname) return s;
  return with_surname(names.outsider, surname);
}

std::uint64_t life_key(std::string_view text) {
  const std::uint64_t h1 = rng::fnv_utf16(fmt::format("kin:{}", text));
  const std::uint64_t h2 = rng::fnv_utf16(fmt::format("{}:life", text));
  return ((h1 | 0x80000000u) << 32) | h2;
}

Kin make_kin_with_life(const world::World& world, const NewKin& who,
                       std::optional<std::uint64_t> life) {
  Kin k;
  k.id = who.id;
  k.name = who.surname + who.given;
  k.age = sat_i32(std::floor((static_cast<double>(who.day) - static_cast<double>(who.born)) /
                             world.settings.settings.days_per_year));
  k.character = who.character;
  k.sex = who.sex;
  k.surname = who.surname;
  k.born = who.born;
  k.line = who.line;
  k.life = life;
  draw_skills(world, who.seed, who.day, k);
  return k;
}

Kin HouseMember::operator()(const Member& m) {
  std::string given = draw_given(rng, names, m.sex != 0, used);
  used.push_back(given);
  NewKin who;
  who.id = kin_id(house, static_cast<std::uint8_t>(++count));
  who.surname = m.surname;
  who.given = std::move(given);
  who.sex = m.sex;
  who.line = m.line;
  who.day = day;
  who.seed = seed;
  who.born = born_before(world, rng, day, m.age);
  who.character = Character::draw(rng, world.settings.people.character, seed,
                                  fmt::format("kin:{}", who.id));
  return make_kin_with_life(world, who, std::nullopt);
}

Kin MerchantMember::operator()(const Member& m) {
  std::string given = draw_given(rng, names, m.sex != 0, used);
  used.push_back(given);
  NewKin who;
  who.id = merchant_kin_id(running++);
  const std::uint64_t life = life_key(fmt::format("merchant-family:{}:{}", household, ++count));
  who.surname = m.surname;
  who.given = std::move(given);
  who.sex = m.sex;
  who.line = m.line;
  who.day = day;
  who.seed = seed;
  who.born = born_before(world, rng, day, m.age);
  who.character = Character::draw(rng, world.settings.people.character, seed,
                                  fmt::format("kin:{}", life));
  return make_kin_with_life(world, who, life);
}

std::vector<Kin> draw_family(const world::World& world, rng::Rng& rng, const Names& names,
                             std::uint64_t seed, std::string_view surname, std::int32_t day,
                             std::uint32_t men, ids::HouseIx house) {
  HouseMember make{world, rng, names, seed, day, house};
  std::vector<Kin> family = draw_family_at(world, rng, names, surname, men, make);
  of_parents_at_opening(world, seed, day, family);
  return family;
}

std::vector<Kin> draw_merchant_family(const world::World& world, rng::Rng& rng,
                                      const Names& names, std::uint64_t seed,
                                      std::string_view surname, std::int32_t day,
                                      std::uint32_t men, std::string_view household,
                                      std::uint32_t& running) {
  MerchantMember make{world, rng, names, seed, day, std::string(household), running};
  std::vector<Kin> family = draw_family_at(world, rng, names, surname, men, make);
  of_parents_at_opening(world, seed, day, family);
  return family;
}

void of_parents_at_opening(const world::World& world, std::uint64_t seed, std::int32_t day,
                           std::vector<Kin>& family) {
  std::vector<std::size_t> order(family.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return family[a].born < family[b].born; });
  auto find = [&](const std::optional<std::uint32_t>& id) -> const Character* {
    if (!id) return nullptr;
    for (const Kin& k : family)
      if (k.id == *id) return &k.character;
    return nullptr;
  };
  const auto& shares = world.settings.people.character;
  for (std::size_t i : order) {
    const Character* father = find(family[i].father);
    const Character* mother = find(family[i].mother);
    if (!father && !mother) continue;
    Kin& k = family[i];
    const std::string key =
        k.life ? fmt::format("kin:{}|blood", *k.life) : fmt::format("kin:{}|blood", k.id);
    rng::Rng blood = hash::person_seed(seed, key);
    const double weight = k.age < shares.settle_age ? shares.blood : shares.grown_blood;
    const Character drawn = Character::of_parents(k.character, father, mother, blood, weight);
    if (drawn == k.character) continue;
    k.character = drawn;
    draw_skills(world, seed, day, k);
  }
}

people::character::Character born_traits(const world::World& world, rng::Rng& rng,
                                         std::uint64_t seed, const Character* father,
                                         const Character* mother, std::string_view key) {
  const auto& shares = world.settings.people.character;
  const Character fresh = Character::draw(rng, shares, seed, key);
  rng::Rng blood = hash::person_seed(seed, fmt::format("{}|blood", key));
  return Character::of_parents(fresh, father, mother, blood, shares.blood);
}

}  // namespace sim::house::kin
