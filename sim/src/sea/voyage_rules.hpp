#pragma once
// What a house's voyage asks of the sea trade: the voyages and their sailing windows, the
// licence's limits, the loan book, and what the sea trade notes of a ship that sets out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::sea {

// The route edge of the voyage between two ports, found either way round; none without a
// sea or such a voyage.
std::optional<ids::Edge> voyage_edge(const world::World& world, ids::Mkt from, ids::Mkt to);

// Sailing windows as days of the year, both ends included.
struct VoyageWindows {
  std::array<double, 2> out{};
  std::array<double, 2> home{};
  std::optional<std::array<double, 2>> home_second;
};
// The windows of the voyage between the two ports, either way round; none when the voyage
// has no windows.
std::optional<VoyageWindows> windows_of(const world::World& world, ids::Mkt from, ids::Mkt to);

// Counts a house's voyage at the port abroad in the year's sea counts. The yearly counts
// of houses' voyages are not kept yet.
void count_voyage(const world::World& world, state::State& state, ids::HouseIx house,
                  ids::Mkt port, bool way_out);

}  // namespace sim::sea

namespace sim::sea::law {

// A limit of the sea law on ships sailing between the ports on `day` that a convoy of
// `ships` breaks; none lets its licence count. The sea law sets no limits yet.
std::optional<std::string> sailing_limit(const world::World& world, ids::Mkt from, ids::Mkt to,
                                         std::int32_t day, double ships);
// Marks the convoy's voyage as sailing with its goods hidden. Not kept yet.
void sail_hidden(state::State& state, ids::HouseIx house, std::uint32_t convoy);
// A text that stops the convoy's departure under the sea law, or none. The law keeps no
// convoy in port yet.
std::optional<std::string> kept_departs(const world::World& world, const state::State& state,
                                        const derived::Derived& derived, ids::HouseIx house,
                                        std::size_t convoy, ids::Mkt to, std::uint8_t mask);

}  // namespace sim::sea::law

namespace sim::sea::loans {
// Whether the house's application for a sea loan on the convoy awaits its decision. No
// application is taken yet.
bool application_pending(const state::State& state, ids::HouseIx house, std::uint32_t convoy);
}  // namespace sim::sea::loans

namespace sim::sea::coin {
// Adds coin carried abroad to the sea trade's tally. The tally is not kept yet.
void carried_abroad(state::State& state, std::int64_t amount);
}  // namespace sim::sea::coin

namespace sim::sea::news {
// Posts the news of a ship setting out from a port abroad. The sea's news is not built.
void set_out(state::State& state, derived::Derived& derived, ids::Mkt port);
}  // namespace sim::sea::news
