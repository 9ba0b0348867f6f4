#pragma once
// Paper claims that travel with coin: per holder, lots of paper money, each with its
// value and the coin face it stands for.
#include <cstdint>
#include <map>
#include <utility>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::state {
struct State;
}

namespace sim::money_areas::claims {

using LotKey = std::pair<std::uint8_t, std::uint32_t>;

struct Lot {
  std::int64_t value = 0;
  std::int64_t face = 0;  // wen
  SIM_FIELDS(value, face)
  bool operator==(const Lot&) const = default;
};

struct PaperClaims {
  std::map<ids::Holder, std::map<LotKey, Lot>> by_holder;
  SIM_FIELDS(by_holder)
  bool operator==(const PaperClaims&) const = default;

  // Adds to the holder's lot of that key, making the entry and the lot when missing.
  void add(ids::Holder holder, std::uint8_t key0, std::uint32_t key1, std::int64_t value,
           std::int64_t face);
};

// The sum of the coin faces of the holder's lots; 0 when it has none.
std::int64_t coin(const state::State& state, ids::Holder holder);

}  // namespace sim::money_areas::claims
