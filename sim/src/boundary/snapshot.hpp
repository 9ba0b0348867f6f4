#pragma once
// Parts of the snapshot that the agent's views write too: the realm's money and the court's
// offers, the map beside the era's base markets, where a convoy is, and a marriage
// proposal.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <boost/json/fwd.hpp>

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
namespace sim::court {
struct Offer;
}
namespace sim::household {
struct Proposal;
}

namespace sim::boundary::snapshot {

// {"court", "vault", "vouchers", "offers"}: what the court holds and spends, the vault,
// the state vouchers and the court offers. With a viewer, the quotes and offers are those
// it has heard of. Never fails.
boost::json::object state_json(const world::World& world, const state::State& state,
                               derived::Derived& derived, std::optional<ids::HouseIx> viewer);

// For whom an offer is held: the household's tag and name, and the day the hold ends.
struct HeldFor {
  std::string tag;
  std::string name;
  std::int32_t until = 0;
  bool operator==(const HeldFor&) const = default;
};

// An open court offer with the household it is held for worked out.
boost::json::object offer_json(const world::World& world, const state::State& state,
                               const court::Offer& offer);

// The offer's own members, in order, with what it is held for.
boost::json::object offer_notice(const world::World& world, const court::Offer& offer,
                                 const std::optional<HeldFor>& held);

// {"markets", "roads", "counties"}: the places added beyond the era's list, every route
// edge, and the county markets with their roads.
boost::json::object appended_json(const world::World& world);

// Where a convoy is: standing at a market, or on an edge some way along it.
struct AtMarket {
  ids::Mkt market;
  bool operator==(const AtMarket&) const = default;
};
struct OnRoad {
  ids::Mkt from;
  ids::Edge edge;
  double progress = 0;
  bool operator==(const OnRoad&) const = default;
};
using Position = std::variant<AtMarket, OnRoad>;

// {"market"} or {"edge", "progress", "from"}.
boost::json::object position_json(const Position& position);

// {"id", "from", "kin", "to", "spouse", "day", "kinName"}.
boost::json::object proposal_json(const state::State& state, const household::Proposal& proposal);

}  // namespace sim::boundary::snapshot
