#pragma once
// Requests for goods in a dearth: the markets in dearth and the houses' closed requests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::requests {

// A closed request of a house.
struct Past {
  ids::HouseIx house;
  std::uint32_t id = 0;  // the contract's
  std::string key;       // the giver's person key
  ids::Good good;
  ids::Qty wanted = 0;
  ids::Qty delivered = 0;
  ids::Mkt market;
  std::uint8_t of = 0;  // 0 purchase, 1 dearth
  std::int32_t due = 0;
  std::int32_t closed = 0;  // the day
  std::uint8_t outcome = 0;  // 0 delivered, 1 missed, 2 lapsed
  SIM_FIELDS(house, id, key, good, wanted, delivered, market, of, due, closed, outcome)
  bool operator==(const Past&) const = default;
};

struct Requests {
  std::vector<std::pair<ids::Mkt, std::int32_t>> dearths;  // with the first day, in the order found
  std::vector<Past> past;
  SIM_FIELDS(dearths, past)
  bool operator==(const Requests&) const = default;
};

}  // namespace sim::requests
