#pragma once
// Paper money after the opening: new terms and their renewal, the monthly close of every
// opened area, redemption at face, the notes' value, and the state's buying back,
// swapping and repudiating of notes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "money_areas_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::ledger {
struct Accounts;
}

namespace sim::money_areas::paper {

using PayCtx = std::optional<ledger::Accounts>;

// The month's close of every opened area: terms due, the mint, redemption, the office's
// reserve, the notes' value and trust, the changers' month and the book row.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

// The state trades with the area's exchange pool until its two sides are equal again,
// when they stray from one area coin per copper by more than the band.
Status chengti(const world::World& world, state::State& state, PayCtx& ctx, ids::Area area);

// Merchants standing at a market of their own money area change home what their purses
// abroad hold; then the state supports every area's rate.
Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The buyer redeems up to `amount` of notes at face from the area's other holders, oldest
// terms first, as far as its coin that is not paper reaches.
Status buy_in(state::State& state, PayCtx& ctx, ids::Area area, ids::Holder buyer,
              double amount);

// Sets the coin value of one unit of the area's paper face, creating or retiring the
// difference in every lot. Returns the texts told to the houses (a mark crossed).
std::vector<std::string> revalue(const world::World& world, const MoneyCfg& cfg,
                                 state::State& state, PayCtx& ctx, ids::Area area,
                                 double value);

// Appends the text to the message log of every house that still stands, in house order.
void tell(state::State& state, std::string_view text);

// The state buys notes back from the public at face, `amount` in era units of the area.
Status paper_buy(const world::World& world, const MoneyCfg& cfg, state::State& state,
                 PayCtx& ctx, ids::Area area, double amount);
// Every outstanding term is exchanged for `ratio` times fewer notes.
void paper_swap(state::State& state, PayCtx& ctx, ids::Area area, double ratio);
// The listed terms are declared void.
void paper_repudiate(state::State& state, PayCtx& ctx, ids::Area area,
                     const std::vector<std::int32_t>& terms);

}  // namespace sim::money_areas::paper
