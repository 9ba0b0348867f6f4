#pragma once
// The record of one haggle, kept with the convoy that haggled.
#include <cstdint>
#include <optional>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::bargain {

enum class Side : std::uint8_t { Buy, Sell };
constexpr std::uint32_t enum_count(Side) { return 2; }

enum class ExchangeStatus : std::uint8_t { Agreed, Walked, Failed, Open };
constexpr std::uint32_t enum_count(ExchangeStatus) { return 4; }

// One ask and the broker's counter, if he made one; in percent of the price.
struct Round {
  double ask = 0;
  std::optional<double> counter;
  SIM_FIELDS(ask, counter)
  bool operator==(const Round&) const = default;
};

struct Bargain {
  ids::Mkt market;
  ids::Good good;
  Side side = Side::Buy;
  ExchangeStatus status = ExchangeStatus::Agreed;
  double pct = 0;  // agreed percent; 0 unless agreed
  bool used = false;
  std::int32_t day = 0;
  std::vector<Round> rounds;
  SIM_FIELDS(market, good, side, status, pct, used, day, rounds)
  bool operator==(const Bargain&) const = default;
};

}  // namespace sim::bargain
