#pragma once
// Helpers shared by the sale and purchase engines of a house; not for other modules.
#include <cstdint>
#include <optional>

#include "house/trade_rec.hpp"
#include "ids.hpp"
#include "market/curve_rec.hpp"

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
enum class Kind : std::uint8_t;
}
namespace sim::market {
struct GuildContext;
}

namespace sim::house::trade::detail {

inline constexpr double kMillion = 1'000'000.0;

// The lesser of two numbers, NaN when either is.
double min_nan(double a, double b);
// x × 1,000,000 rounded half away from zero, saturating; NaN gives 0.
ids::Qty to_millionths(double units);
double units_of(ids::Qty q);

// The curve a purchase prices on: the cell's curve without its grain cap when it has one.
market::curve::Curve buy_curve(const state::State& state, const derived::Derived& derived,
                               ids::Mkt market, ids::Good good);
// The cell's current curve, read without writing the cache.
market::curve::Curve cell_curve(const state::State& state, const derived::Derived& derived,
                                ids::Mkt market, ids::Good good);

ids::Holder holder_of(const state::State& state, ids::HouseIx house);

// Whether the house is at home at the market or traded there lately.
bool known_at(const world::World& world, const state::State& state, ids::HouseIx house,
              ids::Mkt market);

// Books a trade of the holder in the flow book when it is kept.
void book_trade(derived::Derived& derived, ids::Mkt market, ids::Holder holder, ids::Good good,
                ids::Qty units, std::int64_t coin, ledger::Kind kind);

// The loss share at the scales for a trade whose goods weigh `weight` jin.
double loss_share(const world::World& world, const state::State& state, ids::HouseIx house,
                  bool leads, std::uint32_t man, const std::optional<Place>& source,
                  std::optional<std::uint32_t> place, ids::Mkt market, ids::Good good,
                  bool selling, double weight, double value, ids::Qty units);

}  // namespace sim::house::trade::detail
