#pragma once
// How travellers choose their way and reckon it: days on an edge and on a path, freight
// legs with the daoluo boats, room and weight of a cargo. Nothing here changes the state.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ids.hpp"
#include "movement_rec.hpp"

namespace sim::world {
struct World;
struct Route;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::market {
struct Curves;
}

namespace sim::movement {

// What a leg of a path costs to carry a cargo along, and the market where it is paid: the
// leg's start, or a county's prefecture market.
struct FreightLeg {
  double freight = 0;
  double daoluo = 0;  // the daoluo boats' charge
  ids::Mkt market;
  bool operator==(const FreightLeg&) const = default;
};

// A cargo to be carried and the factor on its freight.
struct CargoArg {
  std::span<const Load> lines;
  double freight_factor = 1;
};

// The value of a cargo in coin where it sets out.
using CargoValue = std::function<double(std::span<const Load>)>;

struct PathChoice {
  std::vector<ids::Edge> edges;
  bool stored = false;  // the trip must hold its own list of edges
  bool operator==(const PathChoice&) const = default;
};

struct TripDays {
  double total = 0;
  double last = 0;  // the last edge's days
};

struct OwnBoats {
  std::string boat_kind;
  std::vector<ids::Good> goods;
  bool operator==(const OwnBoats&) const = default;
};

struct OwnBoatsWay {
  bool by_daoluo = false;
  std::optional<ids::Edge> first;
};

struct OwnBoatsSaving {
  double difference = 0;  // freight with the boats less freight without them; below 0 saves
  double wait = 0;
};

// Whether the daoluo applies to leaving `start` along `edge` on the history day `day`.
bool daoluo_applies(const world::World& world, std::int32_t day, ids::Edge edge, ids::Mkt start);
// The weight in jin of the lines whose good is not a grain.
double daoluo_jin(const world::World& world, std::span<const Load> cargo);

double wind_days(const world::World& world, std::int32_t day, ids::Edge edge, ids::Mkt start,
                 bool laden);
// Days of an edge begun on `day`: its wind days, with the history's closure and factor.
double leg_days_on(const world::World& world, const state::State& state, std::int32_t day,
                   ids::Edge edge, ids::Mkt start, bool laden);
double leg_days(const world::World& world, const state::State& state, ids::Edge edge,
                ids::Mkt start, bool laden);
double leg_days_carrying(const world::World& world, const state::State& state, ids::Edge edge,
                         ids::Mkt start, std::span<const Load> cargo, bool by_daoluo);
TripDays trip_days(const world::World& world, const state::State& state,
                   std::span<const ids::Edge> path, ids::Mkt start, std::span<const Load> cargo);

double cargo_jin(const world::World& world, std::span<const Load> cargo);
double cargo_value(const world::World& world, const state::State& state,
                   const market::Curves& curves, ids::Mkt market, std::span<const Load> cargo);

PathChoice path_for(const world::World& world, const state::State& state,
                    derived::Derived& derived, ids::Mkt from, ids::Mkt to, std::uint8_t mask,
                    bool laden, bool single, ids::Edge edge, std::optional<CargoArg> cargo);
std::vector<ids::Edge> road_for(const world::World& world, const state::State& state,
                                ids::Mkt from, ids::Mkt to, std::uint8_t mask, CargoArg cargo,
                                const CargoValue& value);

std::vector<FreightLeg> freight_legs_by(const world::World& world, std::int32_t history_day,
                                        std::span<const ids::Edge> path, ids::Mkt start,
                                        double jin, double freight_factor,
                                        std::span<const Load> cargo, bool ignore_daoluo);
double path_freight_per_jin(std::span<const world::Route> routes, std::span<const ids::Edge> path,
                            ids::Mkt start);
// `units`: boats, carts, ships and pack animals.
double capacity_on_path(const world::World& world, std::array<double, 4> units,
                        std::span<const ids::Edge> path);

std::optional<OwnBoats> own_boats_act(const world::World& world, const state::State& state,
                                      ids::Edge first, ids::Mkt start,
                                      std::span<const Load> cargo);
OwnBoatsWay own_boats_way(const world::World& world, const state::State& state,
                          derived::Derived& derived, ids::Mkt from, ids::Mkt to,
                          std::uint8_t mask, bool laden);
std::optional<OwnBoatsSaving> own_boats_saving(const world::World& world,
                                               const state::State& state,
                                               derived::Derived& derived, ids::Mkt from,
                                               ids::Mkt to, std::uint8_t mask,
                                               double freight_factor,
                                               std::span<const Load> cargo);

}  // namespace sim::movement
