#pragma once
// Departures: what setting out would cost (quotes), whether a payer can meet it (checks),
// and setting out (paying freight, the daoluo charge, the transit tax and tolls, and
// making the trip). All three reckon their payments with `departure_payments_by`, so that
// what is quoted and checked is what is paid.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "money_areas/exchange.hpp"
#include "movement_rec.hpp"

namespace sim::world {
struct World;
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
namespace sim::shangshui {
struct Crossing;
struct TransitRules;
}  // namespace sim::shangshui

namespace sim::movement {

struct FreightLeg;

using Payment = money_areas::exchange::Payment;
// Boats, carts, ships and pack animals.
using Units = std::array<double, 4>;

// A good already counted against the start market's stock (millionths): the cargo is
// valued there as if that much had left the stock.
struct Counted {
  ids::Good good;
  std::int64_t qty = 0;
};

// The labour weights a freight payment is split over at a market.
using Split = std::function<std::pair<double, double>(ids::Mkt)>;
// Whether a market is the realm's (not held by another power).
using RealmTest = std::function<bool(ids::Mkt)>;

struct QuoteRequest {
  ids::Mkt start;
  ids::Mkt end;
  std::vector<Load> cargo;
  std::vector<Counted> counted;
  std::uint8_t mask = 0;
  std::optional<Units> units;
  bool plain = false;    // no daoluo, and the road choice does not weigh the cargo
  bool doubled = false;  // the costliest crossing is charged twice
};

struct DepartureQuote {
  std::vector<ids::Edge> path;
  // Freight, daoluo, crossings with their remittance surcharges, then the toll reserve.
  std::vector<Payment> payments;
  std::int64_t freight = 0;    // the legs' payments alone
  std::int64_t crossings = 0;  // what the crossings add, remittance included
  double days = 0;
  std::int64_t toll_reserve = 0;
};

// The payments, by money area, that a departure along the legs and crossings needs, in
// the order they are paid; nothing is paid.
std::vector<Payment> departure_payments_by(const world::World& world, const state::State& state,
                                           ids::Holder payer, std::span<const FreightLeg> legs,
                                           std::span<const shangshui::Crossing> crossings,
                                           const Split& split, const RealmTest& realm);
// The same under the given transit-tax rules (none: the world has no commercial tax).
std::vector<Payment> departure_payments_under(const world::World& world,
                                              const state::State& state, ids::Holder payer,
                                              std::span<const FreightLeg> legs,
                                              std::span<const shangshui::Crossing> crossings,
                                              const Split& split, const RealmTest& realm,
                                              const std::optional<shangshui::TransitRules>& rules);

// With the doubled-crossing flag: the crossing whose doubling costs the payer most (the
// later of equals) has both its amounts doubled.
void double_costliest(const world::World& world, const state::State& state, ids::Holder payer,
                      std::vector<shangshui::Crossing>& crossings, const Split& split,
                      const RealmTest& realm,
                      const std::optional<shangshui::TransitRules>& rules);

// The split of a freight payment at a market: the day's labour weights there.
std::pair<double, double> labour_weights(const world::World& world, const state::State& state,
                                         ids::Mkt market);
// Whether the market is the realm's: a province or county market that is the court's,
// or that no power holds against the holders' table.
bool realm_market(const world::World& world, const state::State& state, ids::Mkt market);

// What the departure would cost and take, with the curves given (a worker's copy) and
// the route cache of `routes`. None when there is no path.
std::optional<DepartureQuote> quote_departure_with_cache(const world::World& world,
                                                         const state::State& state,
                                                         const market::Curves& curves,
                                                         derived::Derived& routes,
                                                         ids::Holder payer, double freight_factor,
                                                         const QuoteRequest& request);
// The same with the derived caches; also none when the request's transport units have
// no room for the cargo on the path.
std::optional<DepartureQuote> quote_departure(const world::World& world, const state::State& state,
                                              derived::Derived& derived, ids::Holder payer,
                                              double freight_factor, const QuoteRequest& request);

// A merchant's check of several plans of one departure, keeping what does not change
// between them.
struct DepartCheck {
  struct Weights {
    ids::Mkt market;
    double first = 0;
    double second = 0;
  };
  std::optional<std::vector<ids::Edge>> empty_path;
  std::optional<std::vector<ids::Edge>> laden_path;
  std::vector<Weights> labour;
  // Per market: 0 not yet asked, 1 no, 2 yes.
  std::vector<std::uint8_t> realm;
  // Per market: 0 not yet asked, 1 no toll asked there, 2 a toll reckoned by its factor.
  std::vector<std::uint8_t> tolls;

  // Whether the payer can meet every payment of the departure, the `extra` ones first.
  bool fits(const world::World& world, const state::State& state, derived::Derived& derived,
            ids::Holder payer, ids::Mkt start, double freight_factor, ids::Mkt end,
            std::span<const Load> cargo, std::span<const Counted> counted, std::uint8_t mask,
            std::span<const Payment> extra);
};

// Which way a departure takes.
struct RouteRequest {
  enum class Tag : std::uint8_t {
    Ordinary = 0,        // the chosen path for the mask and load
    OneEdgeChecked = 1,  // one edge, as the history's route check allows
    OneEdge = 2,         // exactly that edge, stored
    Given = 3,           // exactly these edges, stored when laden off the fastest path
    GivenWeighted = 4,   // exactly these edges, stored, with extra weight
  };
  Tag tag = Tag::Ordinary;
  ids::Edge edge;
  std::vector<ids::Edge> edges;
  double extra_jin = 0;

  static RouteRequest ordinary() { return {}; }
  static RouteRequest one_edge_checked(ids::Edge e) { return {Tag::OneEdgeChecked, e, {}, 0}; }
  static RouteRequest one_edge(ids::Edge e) { return {Tag::OneEdge, e, {}, 0}; }
  static RouteRequest given(std::vector<ids::Edge> es) { return {Tag::Given, {}, std::move(es), 0}; }
  static RouteRequest weighted(std::vector<ids::Edge> es, double jin) {
    return {Tag::GivenWeighted, {}, std::move(es), jin};
  }
};

// Why a traveller did not set out; nothing was paid.
enum class NotDeparted : std::uint8_t { NoPath = 0, OverRoom = 1, CannotPay = 2 };

struct Departed {
  Trip trip;
  std::int64_t paid = 0;  // freight and daoluo, transit tax and tolls
};

using Departure = std::variant<Departed, NotDeparted>;

// Sets out: pays the departure's payments and makes the trip, the first `crossings_paid`
// crossings left out (the caller paid them). A payment's or a toll's error ends it, the
// payments made before it standing.
Result<Departure> depart_with_route(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::Mkt start,
                                    std::span<const Load> cargo, double freight_factor,
                                    ids::Holder payer, ids::Mkt end, std::uint8_t mask,
                                    const std::optional<Units>& units, const RouteRequest& route,
                                    std::uint32_t crossings_paid, bool plain);

}  // namespace sim::movement
