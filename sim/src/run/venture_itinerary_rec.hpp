#pragma once
// The itineraries of the merchants' ventures: where each spent its time and doing what,
// as a list of legs in clock time. A diagnostic of the run, never saved.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::run::venture_itinerary {

// What a venture's stay is about, in three figures the callers choose.
struct Detail {
  std::uint16_t a = 0;
  std::uint32_t b = 0;
  std::uint32_t c = 0;
  bool operator==(const Detail&) const = default;
};

// A span of time spent at one place in one kind of stay. Times are clocks.
struct Leg {
  bool has_detail = false;
  std::uint32_t c = 0;
  double start = 0;
  double end = 0;
  std::uint16_t place = 0;
  double amount = 0;
  bool has_detail_too = false;
  std::uint32_t b = 0;
  std::uint16_t a = 0;
  std::uint8_t kind = 0;
  bool operator==(const Leg&) const = default;
};

struct Venture {
  std::vector<Leg> legs;
  double last_time = 0;
  std::optional<Detail> pending;
  std::uint16_t place = 0;
  std::uint8_t kind = 0;
  std::vector<std::pair<double, std::uint16_t>> arrivals;  // (clock, place) of each arrival
  bool operator==(const Venture&) const = default;

  // Extends the legs to `time` at the current place and kind; the pending detail, when
  // there is one, stands for the given one. A time not after the last one changes nothing.
  void through(std::uint16_t a, std::uint32_t b, std::uint32_t c, double time, double amount);
};

struct Report {
  std::map<ids::Id, Venture> ventures;
  bool operator==(const Report&) const = default;

  // A venture lost on the road: its itinerary, when it has one, runs to the clock before
  // `clock` and it then waits (kind 5) at `market`.
  void hazard(ids::Id venture, std::int32_t clock, ids::Mkt market);

  // Every venture's kind of stay from now on, its legs run through the current clock.
  void close_landing(const world::World& world, const state::State& state);
};

}  // namespace sim::run::venture_itinerary
