#pragma once
// The broker's terms on one trade of a house, what the house pays him, and how the bargain
// settles. No brokers are kept yet: nobody deals, so the broker's share is 0 and a fee
// stays with its payer.
#include <cstdint>
#include <optional>
#include <string>

#include "bargain/terms_rec.hpp"
#include "core/result.hpp"
#include "ids.hpp"
#include "orders_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::bargain {

// Whether the house is at home at the market: its seat.
bool at_home(const state::State& state, ids::HouseIx house, ids::Mkt market);

// The terms on the selling or buying side for a trading man of goods skill `skill`.
Terms terms(const world::World& world, const state::State& state, ids::HouseIx house,
            ids::Mkt market, ids::Good good, double skill, bool selling, bool plain);

// The broker's share t of a trade in [0, 1]: the agreed margin (percent) comes off his
// share when there is one, else the skill relief does; the place multiplies it.
double broker_share(const Terms& terms, std::optional<double> margin);

// Pays the broker his fee; gives what he received.
Result<std::int64_t> pay_fee(const world::World& world, state::State& state,
                             derived::Derived& derived, ids::Mkt market, ids::Holder payer,
                             std::int64_t fee);

// How the bargain settles by the broker's character; none without a broker.
std::optional<orders::Settlement> settlement(const Terms& terms,
                                             const std::optional<std::string>& man,
                                             std::optional<double> margin, std::int64_t fee,
                                             double price);

// Records the finished bargain for the house; nothing to keep without a broker.
void record(const Terms& terms, const world::World& world, state::State& state,
            ids::HouseIx house);

}  // namespace sim::bargain
