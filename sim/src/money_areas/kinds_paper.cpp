// The money kinds that hand an area's paper notes to paper money's own operations.
#include "money_areas/kinds.hpp"
#include "money_areas/paper.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::money_areas::kinds {

Status apply_paper_buy(const world::World& world, state::State& state, Act& act,
                       std::optional<ids::HouseIx>, const PaperBuy& arg, const Bindings&) {
  const auto a = resolve_area(world, state, arg.area);
  if (!a) return {};
  return paper::paper_buy(world, act.money, state, act.pay, *a, arg.amount);
}

Status apply_paper_swap(const world::World& world, state::State& state, Act& act,
                        std::optional<ids::HouseIx>, const PaperSwap& arg, const Bindings&) {
  const auto a = resolve_area(world, state, arg.area);
  if (a) paper::paper_swap(state, act.pay, *a, arg.ratio);
  return {};
}

Status apply_paper_repudiate(const world::World& world, state::State& state, Act& act,
                             std::optional<ids::HouseIx>, const PaperRepudiate& arg,
                             const Bindings&) {
  const auto a = resolve_area(world, state, arg.area);
  if (a) paper::paper_repudiate(state, act.pay, *a, arg.terms);
  return {};
}

}  // namespace sim::money_areas::kinds
