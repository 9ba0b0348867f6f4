#pragma once
// The day's storm waits: which parties a storm kept in port, and until when.
#include <cstdint>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::sea::storms {

// Who waits: kind 0 is a house's convoy (the house and the convoy's id).
struct WaitParty {
  std::uint16_t kind = 0;
  std::uint16_t house = 0;
  std::uint32_t convoy = 0;
  SIM_FIELDS(kind, house, convoy)
  bool operator==(const WaitParty&) const = default;
};

// A party held at a port by a storm on a day; a party has at most one entry a day.
struct StormWait {
  WaitParty party;
  std::int32_t day = 0;
  std::int32_t until = 0;  // the first day the storm no longer stands
  ids::Mkt port;
  std::uint8_t storm = 0;  // the storm's position among the year's storms
  SIM_FIELDS(party, day, until, port, storm)
  bool operator==(const StormWait&) const = default;
};

}  // namespace sim::sea::storms
