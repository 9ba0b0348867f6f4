#pragma once
// Shares the realm's two-tax grain and the extra levies out over the provinces and,
// within each province, over its grains.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "era/twotax.hpp"

namespace sim::world::twotax_due {

// One province, in province order.
struct TwoTaxRow {
  std::string circuit;
  // One non-negative weight per era grain: the province's grain output after the tax.
  std::vector<double> amounts;
  std::optional<std::string> province;
};

// Every list is parallel to the rows.
struct TwoTaxDue {
  std::vector<std::vector<double>> due;     // grain due on each amount, levies included
  std::vector<std::vector<double>> levies;  // the part of `due` that comes from levies
  std::vector<double> summer;               // the province's share of the summer grain
  std::vector<double> autumn;               // and of the autumn grain
};

// `factor` scales every grain amount of the configuration as it is shared out.
TwoTaxDue two_tax_due(const TwoTaxCfg& cfg, std::span<const TwoTaxRow> rows, double factor);

}  // namespace sim::world::twotax_due
