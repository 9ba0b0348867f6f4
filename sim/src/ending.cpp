#include "ending.hpp"

#include <algorithm>
#include <bit>
#include <string_view>

#include <boost/json.hpp>

#include "ending/world_rec.hpp"
#include "ending_rec.hpp"
#include "json/read.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::ending {

namespace rules {

// Orders doubles totally: -NaN, -inf, ..., -0, +0, ..., +inf, +NaN.
std::uint64_t total_order_key(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

bool holds(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// North is asked first, so a circuit in both lists is north.
std::uint8_t circuit_region(const world::World& world, const Regions& regions, ids::Circuit c) {
  if (c.i() >= world.circuit_names.size()) return kSouth;
  const std::string& name = world.circuit_names[c.i()];
  if (holds(regions.north.circuits, name)) return kNorth;
  if (holds(regions.half.circuits, name)) return kHalf;
  return kSouth;
}

}  // namespace rules

Result<EndingWorld> EndingWorld::build(const world::World& world) {
  EndingWorld out;
  SIM_TRY(const std::optional<boost::json::value> part, world.part_opt("ending"));
  if (part) {
    auto read = json::from_value<EndingRules>(*part);
    if (!read) return err("the era's ending: {}", read.error().message);
    out.titles = std::move(read->titles);
    out.regions = std::move(read->regions);
  }

  const std::size_t provinces = world.circuit_of.size();
  const std::size_t first_county = world.counties.first_county;
  const std::size_t counties = world.counties.counties.size();
  const std::size_t markets = std::max(world.market_names.size(), first_county + counties);
  out.region.assign(markets, kOutside);
  for (std::size_t m = 0; m < provinces && m < markets; ++m)
    out.region[m] = rules::circuit_region(world, out.regions, world.circuit_of[m]);
  // A county stands where its prefecture stands.
  for (std::size_t i = 0; i < counties && first_county + i < markets; ++i) {
    const std::size_t p = world.counties.counties[i].prefecture.i();
    if (p < provinces) out.region[first_county + i] = out.region[p];
  }

  out.neighbours.resize(world.circuit_names.size());
  for (std::size_t c = 0; c < out.neighbours.size(); ++c)
    out.neighbours[c].push_back(ids::Circuit{static_cast<std::uint8_t>(c)});
  for (const world::Route& r : world.routes) {
    if (r.a.i() >= provinces || r.b.i() >= provinces) continue;
    const ids::Circuit a = world.circuit_of[r.a.i()];
    const ids::Circuit b = world.circuit_of[r.b.i()];
    if (a == b || a.i() >= out.neighbours.size() || b.i() >= out.neighbours.size()) continue;
    out.neighbours[a.i()].push_back(b);
    out.neighbours[b.i()].push_back(a);
  }
  for (auto& list : out.neighbours) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }

  std::stable_sort(out.titles.begin(), out.titles.end(), [](const Title& x, const Title& y) {
    return rules::total_order_key(x.min) > rules::total_order_key(y.min);
  });
  return out;
}

void Ending::set_early(ids::HouseIx house, HouseScore score) {
  at_house(early, house) = std::move(score);
}

std::int32_t dated_day(const state::State& state) {
  if (state.ending.free_play != 0 && state.ending.going_on == 0) return 0;
  return state.day;
}

}  // namespace sim::ending
