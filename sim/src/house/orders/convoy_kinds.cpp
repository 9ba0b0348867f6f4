#include <fmt/format.h>

#include "house/moves.hpp"
#include "house/orders/families.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"

namespace sim::house::orders::convoy_kinds {

namespace {

namespace k = sim::orders::kind;

struct MoveOf {
  std::uint32_t convoy = 0;
  ids::Mkt to;
  MoveAsk ask;
};

std::optional<MoveOf> move_of(const sim::orders::Kind& kind) {
  if (const auto* m = std::get_if<k::Move>(&kind.v)) return MoveOf{m->convoy, m->to, {}};
  if (const auto* m = std::get_if<k::MoveHidden>(&kind.v))
    return MoveOf{m->convoy, m->to, {.hidden = true}};
  if (const auto* m = std::get_if<k::MoveOwnBoats>(&kind.v))
    return MoveOf{m->convoy, m->to, {.own_boats = true}};
  if (const auto* m = std::get_if<k::MovePrepared>(&kind.v))
    return MoveOf{m->convoy, m->to, {m->hidden, m->own_boats, m->guards, m->company}};
  return std::nullopt;
}

}  // namespace

Result<sim::orders::Outcome> run(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const sim::orders::Order& order, bool pending) {
  if (const auto move = move_of(*order.kind))
    return move_order(world, state, derived, house, order, move->convoy, move->to, move->ask,
                      pending, false);
  return sim::orders::Outcome::refused(
      fmt::format("{}: not available yet", order.kind->type_name()));
}

}  // namespace sim::house::orders::convoy_kinds
