#pragma once
// Money areas (the realm's currency zones) with the area of every market, the
// consumer categories of goods with the markets where their goods are placed, and
// the exponent of every good's price curve.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "era/categories.hpp"
#include "ids.hpp"
#include "world/txt.hpp"

namespace sim::era {
class Era;
}
namespace sim::settings::engine {
struct Elasticity;
}

namespace sim::world {

struct GoodInfo;

// Where one good of a category is placed: a flag per market of the market table.
struct Placed {
  std::vector<bool> markets;
  ids::Good good;
};

struct Category {
  CategoryCfg cfg;                  // the era's record as read
  std::vector<ids::Good> goods;     // its customary goods, in their order
  std::vector<Placed> placed;
  std::optional<std::vector<double>> by_class;  // one per class, in class order
};

}  // namespace sim::world

namespace sim::world::build {

using GoodIndex = std::map<std::string, ids::Good, std::less<>>;
using MarketIndex = std::map<std::string, ids::Mkt, std::less<>>;

struct MoneyTables {
  std::vector<std::string> area_ids;  // index = ids::Area
  std::vector<Txt> area_names;
  std::vector<ids::Area> area_of_market;  // per market of the market table
  // Money areas of the era's "areas" beyond the first; 0 without that part.
  std::size_t extra_areas = 0;
  std::vector<Category> categories;
  std::vector<double> category_table;   // per category: value per head of its final use
  std::vector<double> curve_exponents;  // per good
  std::vector<ids::Circuit> circuit_order;  // circuits sorted by name
};

// What the money step reads of the market table.
struct MarketTable {
  const MarketIndex& market_index;
  std::size_t market_count = 0;  // provinces and places abroad
  std::size_t province_count = 0;  // the first markets
  std::span<const std::string> circuit_names;
  std::span<const ids::Circuit> circuit_of;  // per province
  // Markets × goods: the market makes the good.
  const std::vector<bool>& makes;
};

// Reads the era's "areas" (else "money") and "categories" parts.
Result<MoneyTables> money_and_categories(const era::Era& era,
                                         const settings::engine::Elasticity& elasticity,
                                         const std::vector<GoodInfo>& goods,
                                         const GoodIndex& good_index,
                                         std::span<const ids::Good> grains,
                                         std::span<const std::string> class_ids,
                                         const MarketTable& markets);

// The exponent of each good's price curve: one over the elasticity of the grains, or
// of the tier of the first category holding the good.
std::vector<double> curve_exponents(std::span<const Category> categories, std::size_t good_count,
                                    std::span<const ids::Good> grains,
                                    const settings::engine::Elasticity& elasticity);

}  // namespace sim::world::build
