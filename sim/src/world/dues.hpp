#pragma once
// Per-province figures the base world works out between the harvest plan and the
// market table: each province's two-tax grain due, the share of its land held as
// office land, and the rent taken from its spare harvest.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "world/harvest.hpp"

namespace sim::era {
class Era;
struct ProvinceRow;
}  // namespace sim::era

namespace sim::settings {
struct Settings;
}

namespace sim::world {

// The two-tax tables of the world, zeroed for every market of the market table and
// filled for the provinces; "× grains" lists hold one value per market and era grain.
struct TwoTaxDues {
  std::vector<double> due;     // × grains
  std::vector<double> levy;    // × grains; 0 where a province has no levy
  std::vector<double> summer;  // per market
  std::vector<double> autumn;  // per market
  std::vector<bool> levy_set;  // per market

  static TwoTaxDues zeroed(std::size_t markets, std::size_t grains);
};

}  // namespace sim::world

namespace sim::world::build {

struct Register;

// One province's two-tax due, per era grain.
struct Due {
  std::vector<double> due;
  std::optional<std::vector<double>> levy;  // only when some grain bears a levy
  double summer = 0;
  double autumn = 0;
};

struct ProvinceRent {
  double office_share = 0;          // share of the land that is office land
  double rent_share = 0;            // rent as a share of the spare harvest
  std::vector<double> rent_by_grain;  // one per era grain
  std::optional<std::vector<double>> grain_rent_shares;  // one per era grain
};

struct DuesAndRent {
  std::optional<std::vector<Due>> dues;  // per province, when the two-tax is laid
  double keep_share = 1;                 // of the realm's grain output after the tax
  std::vector<ProvinceRent> rent;        // per province
};

// Reads the era's "twoTax" and "rent" parts. With a harvest plan, first sets every
// province's grain output to the plan's grain left over; without one, adds the due
// to the grain output kept after the tax. `province_output`: one row per province
// (era order) of one value per good. `era_classes` holds the era's own class shares;
// `official` is the officials' class. `start_year` is the calendar's, as read.
Result<DuesAndRent> dues_and_rent(const era::Era& era, const settings::Settings& settings,
                                  std::span<const Register> registers, double start_year,
                                  double registered_total,
                                  std::span<const era::ProvinceRow> provinces,
                                  std::span<const ids::Good> grains,
                                  const std::optional<std::vector<Plan>>& plans,
                                  const std::vector<ClassInfo>& era_classes, ids::Cls official,
                                  std::vector<std::vector<double>>& province_output);

// Writes one province's due into the market's entries of the tables.
void set_due_row(TwoTaxDues& dues, std::size_t market, std::size_t grains, const Due& due);

// Writes one province's plan and rent into the market's entries of the tables.
// `grain_land` is the province's grain "land" × its counted people.
void set_harvest_row(HarvestBlock& block, std::size_t market, std::size_t grains,
                     double grain_land, const Plan& plan, const ProvinceRent& rent);

}  // namespace sim::world::build
