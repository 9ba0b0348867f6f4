#include "mint/plan_rec.hpp"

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
  MintPlan plan;
  double quota = 0;
  for (const MintRow& m : court.mints)
    if (copper_mint(m)) quota += m.quota;
  double scale = quota > 0 ? court.mint->perYear / quota : 0.0;
  std::vector<double> targets;
  double copper_total = 0;
  for (const MintRow& m : court.mints) {
    double target = m.quota * scale * m.to_copper.value_or(1.0) * 1000.0;
    targets.push_back(target);
    plan.total += target;
    if (copper_mint(m)) copper_total += target;
  }
  for (const MintRow& m : court.mints) {
    auto at = markets.find(m.at);
    if (at == markets.end()) return err("court mints: no province {}", m.at);
    plan.markets.push_back(at->second);
  }
  for (double t : targets) plan.shares.push_back(plan.total > 0 ? t / plan.total : 0.0);
  for (const MintRow& m : court.mints) {
    auto g = goods.find(m.metal.value_or("copper"));
    plan.metal_goods.push_back(g == goods.end() ? std::nullopt
                                                : std::optional<ids::Good>(g->second));
  }
  const auto& materials = court.casting.materials;
  for (const MintRow& m : court.mints) {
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
