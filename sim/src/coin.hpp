#pragma once
// The realm's coin stock.
#include <cstdint>
#include <vector>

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

namespace sim::coin {

struct Melting;

// Moves `amount` wen from the market rows of the markets with population classes into
// the `receiver` row, shared in proportion to the coin each holds (a negative holding
// counts as none). Coin only changes hands; nothing is booked.
void take_from_markets(const world::World& world, state::State& state, std::int64_t amount,
                       std::uint32_t receiver);

// Seeds the market rows, and the class rows when the era plans no stock, before the court
// opens, so that its budget sees a coin stock; `open` settles them later.
void provisional(const world::World& world, state::State& state);

// Settles the coin stock of a new game.
Status open(const world::World& world, state::State& state);

// Resets the coin record and lays the plan's coin out over the holders. `gross` is the
// classes' daily income before tax, markets × classes.
Status settle(const world::World& world, state::State& state, const std::vector<double>& gross);
// Lays out the private coin of one planned area: the classes by their days of income, the
// rest over the area's province markets by turnover. `others` is what the area's other
// holders already hold.
Status settle_private(const world::World& world, state::State& state, ids::Area area,
                      std::int64_t others, const std::vector<double>& gross);
// The coin of an area's holders other than markets and classes, leaving out those that
// belong abroad.
std::int64_t realm_others(const world::World& world, const state::State& state, ids::Area area);
bool outside_realm(const world::World& world, const state::State& state, ids::Holder holder);

// A market's daily turnover at base prices; none for a market without output.
double turnover(const world::World& world, std::size_t market);

// One month of wear on the realm's coin, counted as lost in each holder's area.
void loss_month(const world::World& world, state::State& state, derived::Derived& derived);

// The coin stock's yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The coin stock's monthly close: wear, loss and melting.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

// The coins a workshop melts for `jin` of copper it still needs when copper costs `price`
// wen a jin: none while buying copper is cheaper, and never more than it `holds`.
std::int64_t coins_to_melt(const Melting& melting, double price, double jin, std::int64_t holds);
// Melts coin a workshop reserved: retires what the holder still has, up to the reserve,
// and counts it as melted. Less than reserved is an error, after the melting.
Status melt_reserved(std::int64_t amount, ids::Holder holder, state::State& state,
                     derived::Derived& derived);

}  // namespace sim::coin
