#include "mint/plan_rec.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "json/read.hpp"

namespace sim::mint {
namespace {

bool copper_mint(const MintRow& m) { return !m.metal || *m.metal == "copper"; }

}  // namespace

Result<Casting> casting(const CastingRow& row) {
  Casting c;
  if (row.metal)
    c.metal = *row.metal;
  else if (row.copper)
    c.metal = *row.copper;
  else
    return err("the era's court.casting: no metal");
  if (row.cost)
    c.cost = *row.cost;
  else if (row.work)
    c.cost = *row.work + c.metal;
  else
    return err("the era's court.casting: no cost");
  if (!row.materials || !row.materials->contains("copper"))
    return err("the era's court.casting.materials: no {}", "copper");
  c.copper = row.materials->at("copper");
  return c;
}

Result<std::optional<MintPlan>> MintPlan::build(const CourtCfg& court,
                                                const std::map<std::string, ids::Mkt>& markets,
                                                const std::map<std::string, ids::Good>& goods) {
  if (!court.mint) return std::optional<MintPlan>{};
  // Plain names are the court's mint markets, and the court then casts without a plan.
  if (std::any_of(court.mints.begin(), court.mints.end(),
                  [](const boost::json::value& v) { return !v.is_object(); }))
    return std::optional<MintPlan>{};
  std::vector<MintRow> rows;
  rows.reserve(court.mints.size());
  for (const boost::json::value& v : court.mints) {
    auto row = json::from_value<MintRow>(v);
    if (!row) return err("court mints: {}", row.error().message);
    rows.push_back(std::move(*row));
  }
  MintPlan plan;
  double quota = 0;
  for (const MintRow& m : rows)
    if (copper_mint(m)) quota += m.quota;
  double scale = quota > 0 ? court.mint->perYear / quota : 0.0;
  std::vector<double> targets;
  double copper_total = 0;
  for (const MintRow& m : rows) {
    double target = m.quota * scale * m.to_copper.value_or(1.0) * 1000.0;
    targets.push_back(target);
    plan.total += target;
    if (copper_mint(m)) copper_total += target;
  }
  for (const MintRow& m : rows) {
    auto at = markets.find(m.at);
    if (at == markets.end()) return err("court mints: no province {}", m.at);
    plan.markets.push_back(at->second);
  }
  for (double t : targets) plan.shares.push_back(plan.total > 0 ? t / plan.total : 0.0);
  for (const MintRow& m : rows) {
    auto g = goods.find(m.metal.value_or("copper"));
    plan.metal_goods.push_back(g == goods.end() ? std::nullopt
                                                : std::optional<ids::Good>(g->second));
  }
  const auto& materials = court.casting.materials;
  for (const MintRow& m : rows) {
    std::string metal = m.metal.value_or("copper");
    if (!materials || !materials->contains(metal))
      return err("the era's court.casting.materials: no {}", metal);
    plan.materials.push_back(materials->at(metal));
  }
  plan.copper_share = plan.total > 0 ? copper_total / plan.total : 1.0;
  SIM_TRY(plan.casting, mint::casting(court.casting));
  plan.copper = court.mint->copper;
  plan.inner = court.inner;
  return std::optional<MintPlan>(std::move(plan));
}

}  // namespace sim::mint
