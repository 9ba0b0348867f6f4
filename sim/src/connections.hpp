#pragma once
// How a merchant house stands in each town and in the realm at large, and what follows
// from it: who holds the inside connection for a court offer, what a search finds, which
// towns a house knows and which send it letters.
#include <cstdint>
#include <optional>
#include <vector>

#include <boost/json/fwd.hpp>

#include "household/home_rec.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::court {
struct Offer;
}

namespace sim::connections {

// The footing of a house in one town; every figure a share or a chance in 0 … 1.
struct Footing {
  double officials = 0;
  double clerks = 0;
  double trade = 0;
  double rivals = 0;  // filled by the view only
  bool kinsman = false;  // a kinsman of the house holds office there now
  bool operator==(const Footing&) const = default;
};

Footing town_footing(const world::World& world, const state::State& state, ids::HouseIx house,
                     ids::Mkt town);
// The footing in the realm at large.
Footing elsewhere(const world::World& world, const state::State& state, ids::HouseIx house);

// What a search of the house's doings in the town comes to.
struct SearchTerms {
  double finds = 1;  // the chance a search finds
  double told = 0;   // the chance it is told by rivals
  bool operator==(const SearchTerms&) const = default;
};
SearchTerms search_terms(const world::World& world, const state::State& state, ids::HouseIx house,
                         ids::Mkt town);
// The chance an act of the house in the town, searched for at base chance p, is caught.
// With `scale` the officials' and clerks' leaning shares are multiplied by `factor`.
double caught_on(const world::World& world, const state::State& state, ids::HouseIx house,
                 ids::Mkt town, double p, double factor, bool scale);

// Who holds the inside connection at the town for an offer reckoned from day `since`.
std::optional<household::Home> given(const world::World& world, const state::State& state,
                                     ids::Mkt town, std::int32_t since);
struct Held {
  household::Home holder;
  std::int32_t until = 0;
  bool operator==(const Held&) const = default;
};
// Who holds the court offer, and until when.
std::optional<Held> held(const world::World& world, const state::State& state,
                         const court::Offer& offer);

// The house is at the market: seated, with a branch, a warehouse or a standing convoy
// there, or trading there this quarter.
bool present(const state::State& state, ids::HouseIx house, ids::Mkt market);
// Ascending, no repeats, province markets only.
std::vector<ids::Mkt> known_towns(const world::World& world, const state::State& state,
                                  ids::HouseIx house);
std::vector<ids::Mkt> tied_towns(const world::World& world, const state::State& state,
                                 ids::HouseIx house);

struct Correspondent {
  ids::Mkt town;
  bool travellers = false;  // else by post, through a kinsman in office
  bool operator==(const Correspondent&) const = default;
};
std::vector<Correspondent> correspondents(const world::World& world, const state::State& state,
                                          ids::HouseIx house);

// The footing as the view shows it: kind 0 the realm at large, 1 the town.
boost::json::value footing_json(const world::World& world, const state::State& state,
                                ids::HouseIx house, std::uint8_t kind, ids::Mkt town,
                                const Footing& footing, bool with_people);
// The house's connections; null without a config or for no house.
boost::json::value house_view(const world::World& world, const state::State& state,
                              ids::HouseIx house);

}  // namespace sim::connections
