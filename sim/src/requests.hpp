#pragma once
// Requests in a dearth: when a market falls into dearth, or the court's purchase finds no
// taker, the town's prefect asks a merchant to supply it. A request a house takes is a
// delivery contract of the events; this module decides who may be asked and on what
// terms, follows deliveries, lapses requests whose need has ended and keeps a short
// history of closed ones.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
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
namespace sim::occasions {
struct Bindings;
}

namespace sim::requests {

enum class Of : std::uint8_t { Purchase, Dearth };

struct Terms {
  Of of = Of::Purchase;
  std::optional<std::uint32_t> offer;  // the court offer's id, for a purchase
  double quantity = 0;                 // units
  double price = 0;                    // per unit
  std::int32_t due = 0;
  ids::Good good;
  ids::Mkt market;
  bool operator==(const Terms&) const = default;
};

// What an event tells a request's condition or effect.
struct Flags {
  bool dearth = false;  // else a court purchase
  bool capped = false;  // the parcel is limited to the plan's base
  bool enabled = false;
};
struct Context {
  std::optional<std::string> giver;  // person key
  std::optional<ids::Mkt> market;
  std::optional<char> sigil;  // '*' a purchase, '+' a dearth
};

// The day's requests in a dearth.
Status day(const world::World& world, state::State& state, derived::Derived& derived);
// The court's offers that found no taker, offered again through a connection.
Status purchases_untaken(const world::World& world, state::State& state,
                         derived::Derived& derived);

struct Askable {
  bool yes = false;
  std::optional<std::uint32_t> man;  // whom the house would send
  bool operator==(const Askable&) const = default;
};
Askable askable(const world::World& world, const state::State& state, ids::HouseIx house,
                ids::Mkt market, std::string_view giver);

std::optional<Terms> terms(const world::World& world, const state::State& state,
                           const derived::Derived* markets, ids::HouseIx house, bool dearth,
                           bool capped, bool enabled, ids::Mkt market);
// The parcel, in units, asked of a market in dearth since `first_day`: the plan's base
// and whole steps of 50 above it, never above the plan's top.
double lot(const world::World& world, const state::State& state, ids::Mkt market,
           std::int32_t first_day);
// The parcel above the base: whole steps of 50, drawn by u in [0, 1).
double lot_of(double base, double top, double u);

// The worth of the request to the house, for an event's condition.
double value(const world::World& world, const state::State& state, derived::Derived& derived,
             ids::HouseIx house, const Flags& flags, const Context& context);
// The event effect that takes a request.
Status effect(const world::World& world, state::State& state, derived::Derived& derived,
              bool apply, ids::HouseIx house, const Flags& flags, const Context& context);

// Records a closed request of the contract at that index; a house keeps its latest `limit`.
void closed(std::uint64_t limit, state::State& state, std::size_t contract);

// { "inHand": the house's open requests, "most": how many it may hold }.
boost::json::value view(const world::World& world, const state::State& state, ids::HouseIx house);
boost::json::value giver_json(const world::World& world, const state::State& state,
                              std::string_view key);
// The asking the house would be shown for sigil '*' (a purchase) or '+' (a dearth);
// a refusal is the error's text.
Result<occasions::Bindings> preview(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    std::string_view sigil);
// The parcel in force for the event's sigil, as a whole number; empty without one.
std::string token_lot(const world::World& world, const state::State& state,
                      derived::Derived& derived, ids::HouseIx house, const Context& context);

}  // namespace sim::requests
