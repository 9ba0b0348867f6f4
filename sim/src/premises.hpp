#pragma once
// The houses' premises: how their branches and warehouses are held, and what they store.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::premises {

// How the house holds its branch at the market: 0 built with a new warehouse, 1 leased in
// rented rooms, 2 leased in a warehouse held on a lease; none when no entry is kept. The
// premises are not kept yet: none.
std::optional<std::uint8_t> branch_held(const state::State& state, ids::HouseIx house,
                                        ids::Mkt market);

// The quantity and the cost the premises register for the house's stored good; none when
// nothing is registered. Nothing is registered yet: none.
std::optional<ids::Qty> stored_qty(const state::State& state, ids::HouseIx house, ids::Mkt market,
                                   ids::Good good);
std::optional<std::int64_t> stored_cost(const state::State& state, ids::HouseIx house,
                                        ids::Mkt market, ids::Good good);
// Sets or (with none) removes those entries. Nothing is registered yet: nothing.
void set_stored_qty(state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good,
                    std::optional<ids::Qty> qty);
void set_stored_cost(state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good,
                     std::optional<std::int64_t> cost);

}  // namespace sim::premises
