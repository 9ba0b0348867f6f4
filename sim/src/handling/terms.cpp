#include <algorithm>
#include <bit>
#include <cmath>

#include "core/num.hpp"
#include "handling.hpp"
#include "handling/outside.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::handling {

namespace {

// The laden path from `from` toward `to` walked edge by edge: its first and last edges.
std::optional<std::pair<std::uint32_t, std::uint32_t>> walk(const world::World& world,
                                                            ids::Mkt from, ids::Mkt to,
                                                            std::uint8_t mask) {
  const std::size_t markets = world.market_names.size();
  if (markets == 0 || from == to || mask == 0 || mask > 15) return std::nullopt;
  auto first = world.paths.first_edge(mask, from.i(), to.i(), true);
  if (!first || first->v >= world.routes.size()) return std::nullopt;
  auto across = [&](std::uint32_t e, ids::Mkt at) {
    const world::Route& r = world.routes[e];
    return r.a == at ? r.b : r.a;
  };
  std::uint32_t last = first->v;
  ids::Mkt at = across(last, from);
  for (std::size_t step = 0; at != to && step < markets; ++step) {
    auto next = world.paths.first_edge(mask, at.i(), to.i(), true);
    if (!next || next->v >= world.routes.size()) break;
    last = next->v;
    at = across(last, at);
  }
  return std::pair{first->v, last};
}

std::uint8_t kind_by_edge(const world::World& world, std::optional<std::uint32_t> edge,
                          ids::Mkt market, std::uint8_t mask) {
  if (edge) {
    const std::uint8_t k = unit_on(world, *edge, mask);
    if (k < 4) return k;
  }
  return local_unit(world, market, mask);
}

Carriers carriers_of(const world::World& world, const std::optional<std::array<double, 4>>& units,
                     std::uint8_t kind) {
  return units ? Carriers::owned(world, *units, kind) : Carriers::hired(world, kind);
}

}  // namespace

std::optional<std::pair<std::uint32_t, std::uint32_t>> path_ends(const world::World& world,
                                                                 ids::Mkt from, ids::Mkt to,
                                                                 std::uint8_t mask) {
  return walk(world, from, to, mask);
}

Ends reckon(const world::World& world, const state::State& state, std::uint8_t mask,
            const std::optional<std::array<double, 4>>& units, ids::Mkt from, ids::Mkt to,
            const Outside& out) {
  std::optional<std::pair<std::uint32_t, std::uint32_t>> edges;
  if (std::popcount(mask) > 1) edges = walk(world, from, to, mask);
  return Ends::make(world, state, mask, units, from, to, edges, out);
}

Ends Ends::make(const world::World& world, const state::State& state, std::uint8_t mask,
                const std::optional<std::array<double, 4>>& units, ids::Mkt from, ids::Mkt to,
                const std::optional<std::pair<std::uint32_t, std::uint32_t>>& edges,
                const Outside& out) {
  const auto first = edges ? std::optional(edges->first) : std::nullopt;
  const auto last = edges ? std::optional(edges->second) : std::nullopt;
  const Carriers a = carriers_of(world, units, kind_by_edge(world, first, from, mask));
  const Carriers b = carriers_of(world, units, kind_by_edge(world, last, to, mask));
  return Ends{a.load,
              a.most,
              b.load,
              b.most,
              labour_share(world, state, from, out),
              labour_share(world, state, to, out)};
}

bool convoy_sale_mode(const world::World& world, const state::State& state, ids::HouseIx house,
                      const ConvoyAt& convoy, ids::Mkt market, std::span<const SaleLine> lines,
                      double day_value, const Outside& out) {
  Carriers c;
  if (convoy.standing && convoy.market == market) {
    c = Carriers::for_convoy(world, convoy);
  } else {
    const std::uint8_t mask = transport_mask(convoy.units);
    const auto edges = walk(world, convoy.market, market, mask);
    const std::uint8_t kind =
        kind_by_edge(world, edges ? std::optional(edges->second) : std::nullopt, market, mask);
    const bool any = std::any_of(convoy.units.begin(), convoy.units.end(),
                                 [](double u) { return u > 0; });
    c = any ? Carriers::owned(world, convoy.units, kind) : Carriers::hired(world, kind);
  }
  double w = 0;
  for (const SaleLine& l : lines)
    w += l.qty * (l.good.i() < world.goods.size() ? world.goods[l.good.i()].weight_jin : 0.0);
  const double a = labour_share(world, state, market, out);
  if (!(a > 0) || w <= kFreeJin) return false;
  if (!convoy.led) return false;
  std::uint32_t d = std::min(sat_u32(std::ceil(w / c.load)), c.most);
  if (d == 0) d = 1;
  if (d <= 1) return false;
  const bool realm = market.i() < world.province_count ||
                     (market.i() >= world.first_county() &&
                      market.i() < world.first_county() + world.county_count);
  const double exposed =
      realm && world.persons ? out.exposure(world, state, house, market, lines) : 0.0;
  const double dd = static_cast<double>(d);
  const double days_lost =
      w / (kCarrierJin * a) / 6.0 - w / ((dd * kCarrierJin) * a) / 6.0;
  return (1.0 - 1.0 / dd) * exposed > std::max(day_value, 0.0) * days_lost;
}

}  // namespace sim::handling
