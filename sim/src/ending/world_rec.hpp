#pragma once
// The ending rules: the era's titles and regions, and what the world makes of them: a
// region code for every market and the neighbours of every circuit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "world/txt.hpp"

namespace sim::world {
struct World;
}

namespace sim::ending {

// Region codes of markets.
inline constexpr std::uint8_t kNorth = 0;
inline constexpr std::uint8_t kHalf = 1;
inline constexpr std::uint8_t kSouth = 2;
inline constexpr std::uint8_t kOutside = 3;

// The standing a house reaches with a total score of at least `min`.
struct Title {
  static constexpr std::string_view kJsonName = "Title";
  std::string id;
  double min = 0;
  world::Txt name;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("min", min);
    f("name", name);
  }
  bool operator==(const Title&) const = default;
};

struct Circuits {
  static constexpr std::string_view kJsonName = "Circuits";
  std::vector<std::string> circuits;  // names that match no circuit simply match nothing
  template <class F>
  void fields(F& f) {
    f.def("circuits", circuits);
  }
  bool operator==(const Circuits&) const = default;
};

struct Regions {
  static constexpr std::string_view kJsonName = "Regions";
  Circuits north;
  Circuits half;
  template <class F>
  void fields(F& f) {
    f.def("north", north);
    f.def("half", half);
  }
  bool operator==(const Regions&) const = default;
};

// The era's "ending" part.
struct EndingRules {
  static constexpr std::string_view kJsonName = "EndingRules";
  std::vector<Title> titles;
  Regions regions;
  template <class F>
  void fields(F& f) {
    f.def("titles", titles);
    f.def("regions", regions);
  }
  bool operator==(const EndingRules&) const = default;
};

struct EndingWorld {
  std::vector<std::uint8_t> region;  // per market: kNorth, kHalf, kSouth or kOutside
  // Per circuit: itself and every circuit a route joins it to, ascending, no repeats.
  std::vector<std::vector<ids::Circuit>> neighbours;
  std::vector<Title> titles;  // highest "min" first; equal ones in era order
  Regions regions;            // as read
  bool operator==(const EndingWorld&) const = default;

  // From the era's "ending" part (absent or null: no titles, no regions), once the
  // world's circuits, markets and routes are in place.
  static Result<EndingWorld> build(const world::World& world);

  // The market's region code; none for a market beyond the table.
  std::optional<std::uint8_t> region_of(ids::Mkt market) const {
    if (market.i() >= region.size()) return std::nullopt;
    return region[market.i()];
  }
};

}  // namespace sim::ending
