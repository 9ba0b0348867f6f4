#pragma once
// The county world: every prefecture's seat and counties, each county a market of its
// own after the markets the world lays out, and the share of each class that lives in
// the seat and in each county.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "json/raw_text.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}

namespace sim::counties {

// The road from a county to its seat.
struct CountyRoad {
  std::optional<std::string> waterway;  // water roads only
  double km = 0;
  std::uint8_t kind = 0;  // 0 cart, 1 mountain, 2 river, 3 canal
  std::int8_t down = 0;   // water roads: -1 runs down to the seat, +1 to the county
  bool operator==(const CountyRoad&) const = default;
};

struct County {
  std::string id;
  std::string name;
  std::optional<CountyRoad> road;
  ids::Mkt prefecture;  // the province market the county lies in
  bool operator==(const County&) const = default;
};

struct CountyWorld {
  std::vector<County> counties;  // county i is market first_county + i
  // starts[p]: the counties of the provinces before p; one entry more than provinces.
  std::vector<std::uint32_t> starts;
  // One row of `classes` shares per part (seat, then counties) of every province: the
  // rows of province p start at starts[p] + p.
  std::vector<double> parts;
  std::vector<std::optional<std::uint32_t>> road_edges;  // per county, once laid
  std::size_t first_county = 0;
  std::size_t classes = 0;
  std::size_t roads_from = 0;  // the county roads in the world's routes
  std::size_t roads_to = 0;
  bool operator==(const CountyWorld&) const = default;

  // From the era's built counties value (none: no counties). Rows naming no province
  // among the first `province_count` markets are skipped.
  static Result<CountyWorld> build(const std::optional<json::RawText>& value,
                                   const std::map<std::string, ids::Mkt>& market_index,
                                   std::size_t province_count, std::size_t first_county,
                                   std::span<const std::string> class_ids);
  // The county market's province market, or the market itself.
  ids::Mkt prefecture(ids::Mkt market) const;
  // The market's part of its prefecture: 0 for the seat (any market that is not a
  // county), k for the prefecture's k-th county.
  std::size_t part_of(ids::Mkt market) const;
  // The share of class column c that part k of province p holds. A province beyond the
  // table is all seat.
  double share(std::size_t province, std::size_t part, std::size_t c) const;
  // The market's share of class column c in its prefecture.
  double part_at(ids::Mkt market, std::size_t c) const;
  // Part k of province p's share of every class, in column order.
  std::vector<double> class_parts(std::size_t province, std::size_t part) const;
  // Whether province p has counties of its own.
  bool has_counties(std::size_t province) const {
    return province + 1 < starts.size() && starts[province] < starts[province + 1];
  }
};

// Appends a route from its prefecture to every county with a road, after the routes
// already in the world; laying them again replaces them.
void lay_roads(world::World& world);

}  // namespace sim::counties
