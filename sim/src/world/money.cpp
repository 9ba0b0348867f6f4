#include "core/num.hpp"
#include "world/money.hpp"

#include <algorithm>
#include <numeric>

#include <boost/json.hpp>

#include "era.hpp"
#include "era/calendar.hpp"
#include "js.hpp"
#include "settings/engine.hpp"
#include "world/tables.hpp"

namespace sim::world::build {
namespace {

bool contains(std::span<const ids::Good> goods, ids::Good g) {
  return std::find(goods.begin(), goods.end(), g) != goods.end();
}

// max(x, 0) that keeps a NaN.

Status money_areas(const era::Era& era, const MarketTable& markets, MoneyTables& out) {
  SIM_TRY(auto areas, era.part_opt<std::vector<AreaCfg>>("areas"));
  if (!areas) {
    SIM_TRY(era::Money money, era.part<era::Money>("money"));
    out.area_ids.push_back("coin");
    out.area_names.push_back(Txt{money.unit, money.unit});
    out.area_of_market.assign(markets.market_count, ids::Area{0});
    return {};
  }
  if (areas->size() > 256) return err_text("more than 256 money areas");
  // Every market lies in an area, the first one unless listed elsewhere.
  if (areas->empty()) return err_text("the era's areas list no money area");
  out.extra_areas = areas->size() - 1;
  out.area_of_market.assign(markets.market_count, ids::Area{0});
  for (std::size_t a = 0; a < areas->size(); ++a) {
    const AreaCfg& area = (*areas)[a];
    const ids::Area index{static_cast<std::uint8_t>(a)};
    for (const std::string& entry : area.provinces) {
      if (entry.starts_with('@')) {
        const std::string_view circuit = std::string_view(entry).substr(1);
        for (std::size_t p = 0; p < markets.circuit_of.size(); ++p)
          if (markets.circuit_names[markets.circuit_of[p].v] == circuit) out.area_of_market[p] = index;
        continue;
      }
      auto m = markets.market_index.find(entry);
      if (m == markets.market_index.end() || m->second.v >= markets.market_count)
        return err("money area {}: no market {}", area.id, entry);
      out.area_of_market[m->second.v] = index;
    }
    out.area_ids.push_back(area.id);
    out.area_names.push_back(area.name);
  }
  return {};
}

Result<Category> category(const CategoryCfg& cfg, const std::vector<GoodInfo>& goods,
                          const GoodIndex& good_index, std::span<const std::string> class_ids,
                          const MarketTable& markets) {
  Category c;
  c.cfg = cfg;
  for (const std::string& id : cfg.customary) {
    auto g = good_index.find(id);
    if (g == good_index.end()) return err("category {}: no good {}", cfg.id, id);
    c.goods.push_back(g->second);
  }
  if (cfg.byClass) {
    std::vector<double> by_class;
    by_class.reserve(class_ids.size());
    for (const std::string& id : class_ids) {
      const boost::json::value* v = cfg.byClass->if_contains(id);
      by_class.push_back(v && v->is_number() ? v->to_number<double>() : 0.0);
    }
    c.by_class = std::move(by_class);
  }
  if (cfg.placed) {
    for (const PlacedCfg& entry : *cfg.placed) {
      auto g = good_index.find(entry.good);
      if (g == good_index.end()) return err("category {} placed: no good {}", cfg.id, entry.good);
      if (!contains(c.goods, g->second))
        return err("category {}: placed good {} is not among its goods", cfg.id, entry.good);
      Placed placed{std::vector<bool>(markets.market_count, false), g->second};
      for (const std::string& id : entry.provinces) {
        auto m = markets.market_index.find(id);
        if (m == markets.market_index.end() || m->second.v >= markets.market_count)
          return err("category {} placed {}: no market {}", cfg.id, entry.good, id);
        placed.markets[m->second.v] = true;
      }
      if (entry.makers)
        for (std::size_t p = 0; p < markets.province_count; ++p)
          if (markets.makes[p * goods.size() + g->second.v]) placed.markets[p] = true;
      c.placed.push_back(std::move(placed));
    }
  }
  return c;
}

}  // namespace

std::vector<double> curve_exponents(std::span<const Category> categories, std::size_t good_count,
                                    std::span<const ids::Good> grains,
                                    const settings::engine::Elasticity& elasticity) {
  std::vector<double> out(good_count);
  for (std::size_t i = 0; i < good_count; ++i) {
    const ids::Good good{static_cast<std::uint16_t>(i)};
    double tier = 0;
    for (const Category& c : categories)
      if (contains(c.goods, good)) {
        tier = c.cfg.tier;
        break;
      }
    double e = elasticity.middle;
    if (contains(grains, good)) e = elasticity.grain;
    else if (tier == 0) e = elasticity.middle;
    else if (tier > 0 && tier <= 2) e = elasticity.necessity;
    else if (tier >= 4) e = elasticity.luxury;
    out[i] = 1.0 / e;
  }
  return out;
}

Result<MoneyTables> money_and_categories(const era::Era& era,
                                         const settings::engine::Elasticity& elasticity,
                                         const std::vector<GoodInfo>& goods,
                                         const GoodIndex& good_index,
                                         std::span<const ids::Good> grains,
                                         std::span<const std::string> class_ids,
                                         const MarketTable& markets) {
  if (markets.makes.size() < markets.province_count * goods.size() ||
      markets.circuit_of.size() > markets.market_count)
    fatal("money areas: the market table's columns disagree with its counts");

  MoneyTables out;
  SIM_CHECK(money_areas(era, markets, out));

  SIM_TRY(auto cfgs, era.part<std::vector<CategoryCfg>>("categories"));
  out.categories.reserve(cfgs.size());
  for (const CategoryCfg& cfg : cfgs) {
    SIM_TRY(Category c, category(cfg, goods, good_index, class_ids, markets));
    out.categories.push_back(std::move(c));
  }
  if (out.categories.empty() || out.categories.front().cfg.id != "grain")
    return err_text("the era's first consumer category must be grain");

  std::vector<double> input_use(goods.size(), 0.0);
  for (const GoodInfo& h : goods)
    for (const auto& [g, amount] : h.inputs) input_use[g.v] += h.norm_out * amount;
  out.category_table.reserve(out.categories.size());
  for (const Category& c : out.categories) {
    double value = 0;
    for (ids::Good g : c.goods)
      value += at_least_zero(goods[g.v].norm_out - input_use[g.v]) * goods[g.v].base_price;
    out.category_table.push_back(value);
  }

  out.curve_exponents = curve_exponents(out.categories, goods.size(), grains, elasticity);

  std::vector<std::size_t> order(markets.circuit_names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return js::cmp_utf16(markets.circuit_names[a], markets.circuit_names[b]) < 0;
  });
  out.circuit_order.reserve(order.size());
  for (std::size_t c : order) out.circuit_order.push_back(ids::Circuit{static_cast<std::uint8_t>(c)});
  return out;
}

}  // namespace sim::world::build
