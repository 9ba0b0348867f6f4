#include "core/num.hpp"
#include "world/harvest.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "era/built.hpp"
#include "era/population.hpp"
#include "js.hpp"
#include "v8math.hpp"
#include "world/build.hpp"
#include "world/tables.hpp"

namespace sim::world {

HarvestBlock HarvestBlock::zeroed(std::size_t markets, std::size_t grains) {
  const std::size_t n = markets * grains;
  HarvestBlock b;
  b.grain_land.assign(markets, 0.0);
  b.gross.assign(n, 0.0);
  b.seed.assign(n, 0.0);
  b.feed.assign(n, 0.0);
  b.storage_loss.assign(n, 0.0);
  b.kept.assign(n, 0.0);
  b.left.assign(n, 0.0);
  b.tenancy.assign(markets, 0.0);
  b.rent_rate.assign(markets, 0.0);
  b.rent_rates.assign(n, 0.0);
  b.rent_rates_set.assign(markets, false);
  b.rent_share.assign(markets, 0.0);
  b.grain_rent_shares.assign(n, 0.0);
  b.rent_by_grain.assign(n, 0.0);
  b.office_share.assign(markets, 0.0);
  return b;
}

}  // namespace sim::world

namespace sim::world::build {
namespace {

double at(const std::map<std::string, double>& m, const std::string& key) {
  auto it = m.find(key);
  return it == m.end() ? 0.0 : it->second;
}

// max(x, 0) that keeps a NaN.

const ClassInfo* first_with_role(const std::vector<ClassInfo>& classes, std::string_view role,
                                 std::size_t& index) {
  for (std::size_t c = 0; c < classes.size(); ++c)
    if (classes[c].role.has(role)) {
      index = c;
      return &classes[c];
    }
  return nullptr;
}

// The rent rate of one grain in a province, where a winter crop may take its own rate.
double grain_rate(const era::ProvinceRow& p, const Tenancy& tenancy, double base,
                  const std::string& grain) {
  const auto& winter = tenancy.winterCrop;
  auto plain = [&] {
    if (winter && winter->staple == p.staple) return grain == winter->staple ? base : winter->rate;
    return base;
  };
  if (!p.grain) return plain();
  if (!winter) return base;
  if (p.grain->paddy_wheat) {
    const double y = at(p.grain->yields, "wheat");
    if (grain == "wheat" && y > 0) {
      const double f = std::clamp(*p.grain->paddy_wheat / y, 0.0, 1.0);
      return f * winter->rate + (1 - f) * base;
    }
    return base;
  }
  if (p.grain->systems) {
    auto dry = p.grain->systems->find("dry");
    if (dry != p.grain->systems->end() && dry->second > 0) return base;
  }
  return plain();
}

struct Context {
  const EraHarvest& harvest;
  std::span<const era::ProvinceRow> provinces;
  std::vector<std::string> grain_ids;  // per era grain
  std::vector<double> producer_people;  // per province
  double gap = 0;
  double storage = 0;
};

Status by_groups(const Context& cx, const GoodIndex& good_index, std::span<const ids::Good> grains,
                 double people_total, double a, std::vector<Plan>& plans) {
  for (const HarvestGroup& group : cx.harvest.groups) {
    std::vector<std::size_t> members;
    double member_people = 0;
    for (std::size_t p = 0; p < cx.provinces.size(); ++p)
      if (cx.provinces[p].staple == group.staple) {
        members.push_back(p);
        member_people += cx.provinces[p].people;
      }
    double share = 0;
    if (group.share) share = *group.share;
    else if (people_total > 0) share = member_people / people_total;
    const double amount = share * cx.harvest.total;

    std::vector<double> weights;
    double w_sum = 0;
    for (std::size_t p : members) {
      const era::ProvinceRow& row = cx.provinces[p];
      const double w = v8math::pow(row.people, a) * v8math::pow(row.area_km2, 1 - a) *
                       row.grain_yield.value_or(1.0);
      weights.push_back(w);
      w_sum += w;
    }

    std::vector<std::pair<std::size_t, double>> mix;
    double mix_sum = 0;
    for (const auto* kv : js::js_keys(group.goods)) {
      if (!kv->value().is_number())
        return err("{}: not a number", fmt::format("harvest group {}", group.staple));
      const double x = kv->value().to_number<double>();
      auto good = good_index.find(std::string_view(kv->key()));
      auto k = good == good_index.end() ? grains.end()
                                        : std::find(grains.begin(), grains.end(), good->second);
      if (k == grains.end()) return err("harvest: {} is not one of the era's grains", kv->key());
      mix.emplace_back(static_cast<std::size_t>(k - grains.begin()), x);
      mix_sum += x;
    }
    // A mix summing to 0 cannot be shared out.
    if (mix_sum == 0 && !mix.empty() && !members.empty())
      return err("harvest group {}: its goods sum to 0", group.staple);

    for (std::size_t m = 0; m < members.size(); ++m) {
      const double member_amount = w_sum > 0 ? weights[m] * amount / w_sum : 0.0;
      Plan& plan = plans[members[m]];
      for (const auto& [g, x] : mix) plan.gross[g] += x * member_amount / mix_sum;
    }
  }

  for (std::size_t p = 0; p < plans.size(); ++p) {
    Plan& plan = plans[p];
    double total = 0;
    for (double g : plan.gross) total += g;
    if (!(total > 0)) continue;
    const double kept_p = cx.producer_people[p] * cx.gap;
    for (std::size_t g = 0; g < plan.gross.size(); ++g) {
      const std::string& id = cx.grain_ids[g];
      const double gross = plan.gross[g];
      plan.seed[g] = gross * at(cx.harvest.seed, id);
      plan.feed[g] = gross * at(cx.harvest.feed, id);
      plan.storage_loss[g] = gross * cx.storage;
      plan.kept[g] = gross / total * kept_p;
      plan.left[g] = at_least_zero(gross - plan.seed[g] - plan.feed[g] - plan.storage_loss[g] - plan.kept[g]);
    }
  }
  return {};
}

Status by_sources(const Context& cx, const std::vector<std::vector<double>>& province_output,
                  std::span<const ids::Good> grains, std::vector<Plan>& plans) {
  const std::size_t grain_count = grains.size();
  const bool by_land = cx.harvest.distribute == "land";
  std::vector<double> loss(grain_count);
  for (std::size_t g = 0; g < grain_count; ++g) {
    const std::string& id = cx.grain_ids[g];
    loss[g] = at(cx.harvest.seed, id) + at(cx.harvest.feed, id) + cx.storage;
    // What is harvested is worked out from what is left over and kept; losses of the
    // whole crop or more leave no harvest to work it out from.
    if (!(loss[g] < 1)) return err("harvest: the seed, feed and storage shares of {} reach 1", id);
  }

  const std::size_t n = cx.provinces.size();
  std::vector<std::vector<double>> as(n, std::vector<double>(grain_count, 0.0));
  std::vector<double> kept(n);
  double t_sum = 0;
  double u_sum = 0;
  for (std::size_t p = 0; p < n; ++p) {
    const era::ProvinceRow& row = cx.provinces[p];
    std::vector<double> b(grain_count, 0.0);
    if (by_land && row.grain) {
      const double land = row.registered.value_or(row.people) * row.grain->land;
      for (std::size_t g = 0; g < grain_count; ++g) {
        const std::string& id = cx.grain_ids[g];
        const bool lists = std::any_of(row.products.begin(), row.products.end(),
                                       [&](const era::ProductRow& r) { return r.good == id; });
        as[p][g] = lists ? at(row.grain->yields, id) * land : 0.0;
        b[g] = at(row.grain->reported, id) * land;
      }
    } else {
      for (std::size_t g = 0; g < grain_count; ++g) as[p][g] = b[g] = province_output[p][grains[g].v];
    }
    kept[p] = cx.producer_people[p] * cx.gap;
    double b_sum = 0;
    for (double x : b) b_sum += x;
    double t = 0;
    for (std::size_t g = 0; g < grain_count; ++g) {
      t += (b_sum > 0 ? kept[p] * b[g] / b_sum : 0.0) / (1 - loss[g]);
      u_sum += b[g] / (1 - loss[g]);
    }
    t_sum += t;
  }
  const double ratio = u_sum > 0 ? std::max(cx.harvest.total - t_sum, 0.0) / u_sum : 0.0;

  for (std::size_t p = 0; p < n; ++p) {
    Plan& plan = plans[p];
    double a_sum = 0;
    for (double x : as[p]) a_sum += x;
    for (std::size_t g = 0; g < grain_count; ++g) {
      const std::string& id = cx.grain_ids[g];
      plan.left[g] = as[p][g] * ratio;
      plan.kept[g] = (a_sum > 0 ? as[p][g] / a_sum : 0.0) * kept[p];
      plan.gross[g] = (plan.left[g] + plan.kept[g]) / (1 - loss[g]);
      plan.seed[g] = plan.gross[g] * at(cx.harvest.seed, id);
      plan.feed[g] = plan.gross[g] * at(cx.harvest.feed, id);
      plan.storage_loss[g] = plan.gross[g] * cx.storage;
    }
  }
  return {};
}

}  // namespace

Result<std::optional<std::vector<Plan>>> harvest_plan(
    const PopulationCfg& population, const std::vector<GoodInfo>& goods,
    const GoodIndex& good_index, double people_total, double a, std::span<const ids::Good> grains,
    std::span<const era::ProvinceRow> provinces, const std::vector<ClassInfo>& classes,
    const std::vector<ClassInfo>& class_people_classes,
    const std::vector<std::vector<double>>& province_output) {
  if (!population.grain || !population.grain->harvest) return std::optional<std::vector<Plan>>{};
  const EraHarvest& harvest = *population.grain->harvest;

  std::size_t producer_ix = 0;
  std::size_t town_ix = 0;
  const ClassInfo* producer = first_with_role(classes, "producer", producer_ix);
  if (!producer) return err_text("harvest: no producer class");
  const ClassInfo* town = first_with_role(classes, "town", town_ix);
  if (!town) return err_text("harvest: no town class");

  Context cx{harvest, provinces, {}, {}, 0.0, harvest.storage ? harvest.storage->share : 0.0};
  cx.gap = std::max(town->grain_per_head - producer->grain_per_head, 0.0);
  for (ids::Good g : grains) cx.grain_ids.push_back(goods[g.v].id);
  cx.producer_people.reserve(provinces.size());
  for (const era::ProvinceRow& p : provinces)
    cx.producer_people.push_back(class_people(class_people_classes, p)[producer_ix]);

  const std::size_t grain_count = grains.size();
  const Tenancy& tenancy = harvest.tenancy;
  std::vector<Plan> plans(provinces.size());
  for (std::size_t p = 0; p < provinces.size(); ++p) {
    const era::ProvinceRow& row = provinces[p];
    Plan& plan = plans[p];
    plan.rent_rate = row.rent ? row.rent->rate : tenancy.rate;
    if (row.tenancy) {
      plan.tenancy = *row.tenancy;
    } else {
      auto c = tenancy.circuits.find(row.circuit);
      plan.tenancy = c != tenancy.circuits.end() ? c->second : tenancy.default_;
    }
    if (row.rent || row.tenancy) {
      std::vector<double> rates;
      rates.reserve(grain_count);
      for (std::size_t g = 0; g < grain_count; ++g)
        rates.push_back(grain_rate(row, tenancy, plan.rent_rate, cx.grain_ids[g]));
      plan.rent_rates = std::move(rates);
    }
    for (auto* r : {&plan.gross, &plan.seed, &plan.feed, &plan.storage_loss, &plan.kept, &plan.left})
      r->assign(grain_count, 0.0);
  }

  if (harvest.distribute == "land" || harvest.distribute == "traded") {
    SIM_CHECK(by_sources(cx, province_output, grains, plans));
  } else {
    SIM_CHECK(by_groups(cx, good_index, grains, people_total, a, plans));
  }
  return std::optional<std::vector<Plan>>(std::move(plans));
}

}  // namespace sim::world::build
