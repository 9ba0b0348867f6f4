#pragma once
// A member of a house's family, and the forms of a kin id.
#include <cstdint>
#include <optional>
#include <string>

#include "household/upbringing_rec.hpp"
#include "ids.hpp"
#include "orders/values_rec.hpp"
#include "people/character_rec.hpp"
#include "save/codec.hpp"

namespace sim::house::kin {

// A great house's kin id: this bit, the house index from bit 8 and an ordinal below.
inline constexpr std::uint32_t kHouseKin = 0x80000000u;
// A merchant household's members count on from here.
inline constexpr std::uint32_t kMerchantKin = 0x40000000u;

constexpr std::uint32_t kin_id(ids::HouseIx house, std::uint8_t ordinal) {
  return kHouseKin | (static_cast<std::uint32_t>(house.v) << 8) | ordinal;
}
constexpr std::uint32_t merchant_kin_id(std::uint32_t counter) { return kMerchantKin + counter; }
constexpr bool is_house_kin(std::uint32_t id) { return (id & kHouseKin) != 0; }
// Bits 8 to 30 of a house kin id; wider than a house index, so it may name no house.
constexpr std::uint32_t house_bits(std::uint32_t id) { return (id & ~kHouseKin) >> 8; }
constexpr std::uint32_t ordinal(std::uint32_t id) { return id & 0xFFu; }

struct Travelling {
  ids::Mkt to;
  std::int32_t arrives = 0;  // day × 12 + double-hour
  SIM_FIELDS(to, arrives)
  bool operator==(const Travelling&) const = default;
};

struct Kin {
  std::uint32_t id = 0;
  std::string name;  // surname then given name
  std::int32_t age = 0;
  people::character::Character character;
  sim::orders::Assignment assignment;
  std::uint8_t sex = 0;  // 0 male, 1 female
  std::string surname;
  std::int32_t born = 0;
  std::uint8_t line = 0;  // 1 born into the house, 0 married into it
  std::optional<std::uint32_t> father;
  std::optional<std::uint32_t> mother;
  std::optional<std::uint32_t> spouse;
  bool widowed = false;
  std::int32_t study = 0;
  bool studying = false;
  std::int32_t sittings = 0;
  std::uint8_t degree = 0;  // 0 none, 1 juren, 2 gongshi, 3 jinshi
  std::int32_t mourning_until = -1;
  std::optional<std::uint8_t> faction;  // 0 reform, 1 conservative
  bool barred = false;
  double road = 0;
  double goods = 0;
  double accounts = 0;
  std::optional<Travelling> travelling;
  std::optional<std::uint64_t> life;
  std::optional<household::upbringing::Charge> upbringing;
  SIM_FIELDS(id, name, age, character, assignment, sex, surname, born, line, father, mother,
             spouse, widowed, study, studying, sittings, degree, mourning_until, faction, barred,
             road, goods, accounts, travelling, life, upbringing)
  bool operator==(const Kin&) const = default;
};

}  // namespace sim::house::kin
