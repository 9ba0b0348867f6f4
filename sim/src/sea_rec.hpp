#pragma once
// Saved records of the sea trade. Only the storms, the ships kept in port, the voyages of
// the merchants' ventures and the counts at the ports are kept yet; the module adds the
// rest when it is built.
#include <cstdint>
#include <map>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"
#include "sea/storm_waits_rec.hpp"

namespace sim::world {
struct World;
}

namespace sim::sea {

// A ship that met a storm, and the market where it met it.
struct Met {
  std::uint32_t ship = 0;
  ids::Mkt market;
  SIM_FIELDS(ship, market)
  bool operator==(const Met&) const = default;
};

// A storm of the year, raging from its first day up to (not including) its end day.
struct Storm {
  std::int32_t first_day = 0;
  std::int32_t end_day = 0;
  double share = 0;  // of a ship's cargo that would have to go over the side
  std::vector<Met> met;
  SIM_FIELDS(first_day, end_day, share, met)
  bool operator==(const Storm&) const = default;
};

// A ship kept in a port by the weather until a day.
struct Shelter {
  std::int32_t until = 0;
  ids::Mkt port;
  SIM_FIELDS(until, port)
  bool operator==(const Shelter&) const = default;
};

// A venture's voyage across the sea, kept while it is on the way: out from the first port
// to the third (kinds 0 and 1), or home from the second port to the third (kind 3).
struct Voyage {
  std::uint8_t kind = 0;
  ids::Mkt first_port;
  ids::Mkt second_port;
  ids::Mkt third_port;
  std::uint16_t leg = 0;
  bool licensed = false;
  SIM_FIELDS(kind, first_port, second_port, third_port, leg, licensed)
  bool operator==(const Voyage&) const = default;
};

// What a port counted of the merchants' ships.
struct PortCount {
  std::uint32_t crossings = 0;  // arrivals abroad
  std::uint32_t landings = 0;   // landings from the sea
  std::uint32_t arrivals = 0;   // voyages ended here
  SIM_FIELDS(crossings, landings, arrivals)
  bool operator==(const PortCount&) const = default;
};

struct Sea {
  std::vector<Storm> storms;                   // of the year, as drawn
  std::map<std::uint32_t, Shelter> shelters;   // by ship
  std::map<std::uint32_t, Voyage> voyages;     // by venture number
  std::map<ids::Mkt, PortCount> ports;
  std::uint32_t storm_losses = 0;              // ships that threw cargo over
  std::int64_t storm_loss_value = 0;           // wen thrown over
  std::int32_t year = 0;                       // the sea year's number; 0 before its first turn
  std::vector<storms::StormWait> storm_waits;  // each dated with the day it was kept
  SIM_FIELDS(storms, shelters, voyages, ports, storm_losses, storm_loss_value, year,
             storm_waits)
  bool operator==(const Sea&) const = default;

  // A new game's record: the year's sea record: no voyages, loans or traders.
  static Sea make(const world::World& world);
};

}  // namespace sim::sea
