#include "pawn/goods.hpp"

#include "orders_rec.hpp"

namespace sim::pawn::goods {

std::optional<std::size_t> shop_of(const state::State&, ids::HouseIx, ids::Mkt) {
  return std::nullopt;
}

std::int64_t stock(const state::State&, std::size_t, std::size_t) { return 0; }

std::int64_t take(state::State&, std::size_t, std::size_t, ids::Qty) { return 0; }

Result<sim::orders::Outcome> sell(const world::World&, state::State&, derived::Derived&,
                                  ids::HouseIx, ids::Mkt, double, double, ids::Good) {
  return sim::orders::Outcome::refused("no pawnshop there");
}

Status bankrupt(const world::World&, state::State&, derived::Derived&, ids::HouseIx) { return {}; }

}  // namespace sim::pawn::goods
