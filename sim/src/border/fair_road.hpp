#pragma once
// The fair road of a house's licensed route: which fair it serves, the road it takes, and
// what the road asks of a convoy.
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
namespace sim::house {
struct Convoy;
}

namespace sim::border::visit {

struct Route;

// The Xia kind serves the house resident in Xingqing; the other, the Liao fair.
enum class RouteKind : std::uint8_t { liao = 0, xia = 1 };

struct FairRoad {
  RouteKind kind = RouteKind::liao;
  std::uint16_t fair = 0;  // the fair's index
  ids::Edge edge;          // the road between the departure market and the fair
};

// The fair road of the house's licensed route. No licence is granted yet: none.
std::optional<FairRoad> fair_road(const world::World& world, const state::State& state,
                                  ids::HouseIx house, const Route& route);
// Whether the house counts as resident at the route's departure market.
bool resident(const world::World& world, const state::State& state, ids::HouseIx house,
              ids::Mkt departure, RouteKind kind);
// Whether the fair is open.
bool open(const world::World& world, const state::State& state, std::uint16_t fair,
          ids::Mkt fair_market);
// True for a convoy with land transport only and room for its cargo on the edge, or one
// with no transport at all.
bool can_carry(const world::World& world, ids::Edge edge, const house::Convoy& convoy);
// A refusal for the cargo on the fair road, or none. The fair's cargo rules are not read
// yet: none.
std::optional<std::string> cargo_refusal(const world::World& world, const state::State& state,
                                         const house::Convoy& convoy);
// The convoy's freight on the edge, whole wen. The fair roads' freight is not read yet: 0.
std::int64_t freight(const world::World& world, ids::Edge edge, const house::Convoy& convoy);
// Adds the house's convoy to the state's licensed convoys. The licensed set is not kept
// yet.
void admit(state::State& state, ids::HouseIx house, std::uint32_t convoy);

}  // namespace sim::border::visit
