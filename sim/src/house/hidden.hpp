#pragma once
// Goods hidden from the transit offices on the way, convoys crossing into towns a foreign
// power holds, and convoys landing from abroad.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "house/convoy_rec.hpp"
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
namespace sim::movement {
struct Trip;
}
namespace sim::house::orders {
struct Penalty;
}

namespace sim::house::convoys {

// A convoy's `Hidden::stage`.
inline constexpr std::uint8_t kHiding = 0;    // goods hidden from the offices
inline constexpr std::uint8_t kFound = 1;     // hidden goods were found on this trip
inline constexpr std::uint8_t kDeclared = 2;  // declared under an official household's name
inline constexpr std::uint8_t kClear = 3;     // nothing hidden on this trip

// What travel does after an office.
inline constexpr std::uint8_t kGoOn = 0;
inline constexpr std::uint8_t kStranded = 1;  // the trip ends where it is
inline constexpr std::uint8_t kHalt = 2;      // a favour matter awaits the house's answer

// The office at `market`, just reached on `trip` (taken out of the convoy while it
// moves) with `next` the edge ahead; `hidden` are the cargo lines at the start of the
// road hour. Answers kGoOn, kStranded or kHalt.
Result<std::uint8_t> hidden_office(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::HouseIx house,
                                   std::size_t convoy, const movement::Trip& trip,
                                   ids::Mkt market, ids::Edge next,
                                   std::span<const CargoLine> hidden);

// Books a finding: forfeits the penalty's share, and `hidden` becomes the cargo left.
// Answers whether the convoy was stranded, its vessels taken on an edge that needs them.
Result<bool> book_hidden(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::HouseIx house, std::size_t convoy,
                         ids::Mkt to, ids::Edge edge, std::vector<CargoLine>& hidden,
                         const orders::Penalty& penalty, bool with_message);

// Pays the transit offices from `market` to `to` for `lines`, scaled by `multiplier`;
// declared goods owe only the second amount.
Status pay_hidden_crossing(const world::World& world, state::State& state,
                           derived::Derived& derived, ids::HouseIx house, std::size_t convoy,
                           double multiplier, ids::Mkt to, ids::Mkt market, ids::Edge edge,
                           std::span<const CargoLine> lines, bool declared);

// The house's answer to an official's offer to let the convoy (by id) pass.
Status answer_hidden_transit(const world::World& world, state::State& state,
                             derived::Derived& derived, ids::HouseIx house,
                             std::uint32_t convoy_id, std::int32_t day, bool let_pass);

// On arrival across a border into a town a foreign power holds: the realm's officers
// may seize `seized` of the cargo.
Status cross_held(const world::World& world, state::State& state, derived::Derived& derived,
                  ids::HouseIx house, std::size_t convoy, double caught, double seized,
                  ids::Mkt origin, ids::Mkt held);

// On arrival from abroad: the sea law, the sea loan, and the licence used up.
Status land_from_abroad(const world::World& world, state::State& state,
                        derived::Derived& derived, ids::HouseIx house, std::size_t convoy,
                        ids::Mkt origin);

}  // namespace sim::house::convoys
