#pragma once
// The rearing record of a child: who reared him, for how long, and with what dispositions.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "save/codec.hpp"

namespace sim::household::upbringing {

namespace rearer {
struct Kin {
  std::uint32_t id = 0;
  SIM_FIELDS(id)
  bool operator==(const Kin&) const = default;
};
// A drawn person by key, or a merchant's man by his id text.
struct Person {
  std::string key;
  SIM_FIELDS(key)
  bool operator==(const Person&) const = default;
};
struct Hand {
  std::uint32_t id = 0;
  SIM_FIELDS(id)
  bool operator==(const Hand&) const = default;
};
}  // namespace rearer
using Rearer = std::variant<rearer::Kin, rearer::Person, rearer::Hand>;

// Per counted axis, the months under a rearer at -1, 0 and +1.
using Counts = std::array<std::uint16_t, 18>;

struct Had {
  std::string name;
  Rearer rearer;
  std::uint16_t months = 0;
  Counts counts{};
  std::uint16_t gambler = 0;
  SIM_FIELDS(name, rearer, months, counts, gambler)
  bool operator==(const Had&) const = default;
};

struct Charge {
  std::vector<Had> hads;
  std::optional<Rearer> rearer;
  std::int32_t since = 0;
  Counts counts{};
  std::uint16_t gambler = 0;
  SIM_FIELDS(hads, rearer, since, counts, gambler)
  bool operator==(const Charge&) const = default;
};

}  // namespace sim::household::upbringing
