#pragma once
// The base world: every table of the world built from the era and the settings, with
// the module members at their initial values. World::build_with starts from it.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::era {
class Era;
struct ProvinceRow;
}  // namespace sim::era
namespace sim::settings {
struct Settings;
}
namespace sim::world {
struct World;
struct ClassInfo;
struct GoodInfo;
struct Roles;
}  // namespace sim::world

namespace sim::world::build {

struct Placement;

Result<World> build(const era::Era& era, const settings::Settings& settings);

// The province's people of each class, in class order: its "classShares" entry for the
// class when it has one, else the class's own share.
std::vector<double> class_people(std::span<const ClassInfo> classes,
                                 const era::ProvinceRow& province);

// Yearly output of every good in every province (rows in era order, a value per good),
// and each province's daily output value at base prices.
struct Output {
  std::vector<std::vector<double>> province_output;
  std::vector<double> output_value;
};
// `grain_people_exponent` weighs people against area for grains placed without a
// "grain" record; `era_classes` hold the era's own shares.
Output output_by_province(std::span<const GoodInfo> goods, std::span<const ids::Good> grains,
                          std::span<const era::ProvinceRow> provinces,
                          std::span<const ClassInfo> era_classes, const Roles& roles,
                          double people_total, double grain_people_exponent);

// A province's standing army: households in camp, households of men away, and men at
// the station without a household.
struct Garrison {
  double households = 0;
  double away_households = 0;
  double station_men = 0;
};
Result<std::optional<Garrison>> garrison_of(const std::optional<Placement>& placement,
                                            const era::ProvinceRow& province);
// The soldiers' pay grain per head of the soldiers' class; none without a monthly ration
// or a soldiers' class.
Result<std::optional<double>> pay_grain_of(std::span<const ClassInfo> classes,
                                           const std::optional<Placement>& placement,
                                           const era::ProvinceRow& province);
// Grain per head of each class where men without households stand in the province; none
// where the classes' own "grainPerHead" hold.
Result<std::optional<std::vector<double>>> rations_of(std::span<const ClassInfo> classes,
                                                      const std::optional<Placement>& placement,
                                                      const era::ProvinceRow& province);

}  // namespace sim::world::build
