#pragma once
// The harvest plan: each province's yearly harvest of every era grain and where it
// goes (seed, fodder, storage loss, what the producers keep, what is left for the
// market), its rent rates and tenancy; and the world's per-market harvest tables.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::era {
struct ProvinceRow;
}

namespace sim::world {

struct ClassInfo;
struct GoodInfo;

// The harvest tables of the world, zeroed for every market of the market table and
// filled for the provinces; "× grains" lists hold one value per market and era grain,
// market by market.
struct HarvestBlock {
  std::vector<double> grain_land;  // per market
  std::vector<double> gross;       // × grains
  std::vector<double> seed;        // × grains
  std::vector<double> feed;        // × grains
  std::vector<double> storage_loss;  // × grains
  std::vector<double> kept;        // × grains
  std::vector<double> left;        // × grains
  std::vector<double> tenancy;     // per market
  std::vector<double> rent_rate;   // per market
  std::vector<double> rent_rates;  // × grains; 0 where a province has none
  std::vector<bool> rent_rates_set;  // per market
  std::vector<double> rent_share;    // per market
  std::vector<double> grain_rent_shares;  // × grains
  std::vector<double> rent_by_grain;      // × grains
  std::vector<double> office_share;       // per market

  // Every entry 0 or false.
  static HarvestBlock zeroed(std::size_t markets, std::size_t grains);
};

}  // namespace sim::world

namespace sim::world::build {

struct PopulationCfg;

// One province's harvest; the six rows hold one value per era grain.
struct Plan {
  std::vector<double> gross;
  std::vector<double> seed;
  std::vector<double> feed;
  std::vector<double> storage_loss;
  std::vector<double> kept;
  std::vector<double> left;
  std::optional<std::vector<double>> rent_rates;
  double tenancy = 0;
  double rent_rate = 0;
};

using GoodIndex = std::map<std::string, ids::Good, std::less<>>;

// The plans of the provinces in era order; none when the population part has no
// harvest (a population part absent from the era is passed as an empty record).
// `a` is the engine's "grainPeopleExponent"; `province_output` one row per province
// (era order) of one value per good. `class_people_classes` is the class list handed
// to `class_people` for the producers' people.
Result<std::optional<std::vector<Plan>>> harvest_plan(
    const PopulationCfg& population, const std::vector<GoodInfo>& goods,
    const GoodIndex& good_index, double people_total, double a, std::span<const ids::Good> grains,
    std::span<const era::ProvinceRow> provinces, const std::vector<ClassInfo>& classes,
    const std::vector<ClassInfo>& class_people_classes,
    const std::vector<std::vector<double>>& province_output);

}  // namespace sim::world::build
