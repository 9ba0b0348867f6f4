#pragma once
// What an automated house remembers of its trading from one day to the next.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "merchants/round_rec.hpp"
#include "save/codec.hpp"

namespace sim::automation::round {

// The outward leg of a convoy sent on a chosen trip; sums in wen.
struct Outward {
  std::int64_t bought = 0;
  std::int64_t sales_then = 0;
  std::int64_t expenses_then = 0;
  std::int64_t lost = 0;
  std::int32_t day = 0;
  ids::Mkt market;
  SIM_FIELDS(bought, sales_then, expenses_then, lost, day, market)
  bool operator==(const Outward&) const = default;
};

// The purchases of a convoy's chosen trip and the days they stand for.
struct Sourcing {
  std::vector<std::pair<ids::Good, ids::Qty>> goods;
  std::int32_t from_day = 0;
  std::int32_t until_day = 0;
  ids::Mkt at;
  ids::Mkt buy_at;
  bool held = false;
  SIM_FIELDS(goods, from_day, until_day, at, buy_at, held)
  bool operator==(const Sourcing&) const = default;
};

struct TradeRound {
  std::optional<double> rate_today;
  merchants::round::Round round;
  std::optional<std::uint32_t> head;
  double rate = 0;
  std::map<std::uint32_t, Outward> outward;    // by convoy id
  std::map<std::uint32_t, Sourcing> sourcing;  // by convoy id
  std::map<std::uint32_t, ids::Mkt> collecting;
  std::map<std::uint32_t, std::int32_t> unpaid;  // first day unpaid
  SIM_FIELDS(rate_today, round, head, rate, outward, sourcing, collecting, unpaid)
  bool operator==(const TradeRound&) const = default;
};

}  // namespace sim::automation::round
