#pragma once
// A delivery contract: a quantity of a good to be delivered at a market by a due day.
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::events {

struct Contract {
  std::uint32_t id = 0;
  ids::HouseIx house;
  ids::Good good;
  ids::Mkt market;
  std::int32_t due = 0;
  ids::Qty wanted = 0;
  ids::Qty delivered = 0;
  std::optional<double> price;       // wen per unit; none for a request in a dearth
  std::optional<std::string> giver;  // the person key of whoever asked for it
  bool dearth = false;
  std::uint8_t state = 0;  // 0 open, 1 delivered, 2 missed, 3 lapsed
  SIM_FIELDS(id, house, good, market, due, wanted, delivered, price, giver, dearth, state)
  bool operator==(const Contract&) const = default;
};

}  // namespace sim::events
