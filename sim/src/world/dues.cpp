#include "core/num.hpp"
#include "world/dues.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "core/numtext.hpp"
#include "era.hpp"
#include "era/population.hpp"
#include "era/rent.hpp"
#include "era/twotax.hpp"
#include "settings.hpp"
#include "world/build.hpp"
#include "world/tables.hpp"
#include "world/twotax_due.hpp"

namespace sim::world {

TwoTaxDues TwoTaxDues::zeroed(std::size_t markets, std::size_t grains) {
  TwoTaxDues d;
  d.due.assign(markets * grains, 0.0);
  d.levy.assign(markets * grains, 0.0);
  d.summer.assign(markets, 0.0);
  d.autumn.assign(markets, 0.0);
  d.levy_set.assign(markets, false);
  return d;
}

}  // namespace sim::world

namespace sim::world::build {
namespace {

// max(x, 0) that keeps a NaN.

double sum_of(const std::vector<double>& xs) {
  double s = 0;
  for (double x : xs) s += x;
  return s;
}

// A list of names as ["a", "b"].
std::string debug_list(const std::vector<std::string>& names) {
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += ", ";
    out += '"';
    for (char c : names[i]) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    out += '"';
  }
  return out + "]";
}

Result<double> register_factor(std::span<const Register> registers, double start_year,
                               double registered_total, double per_household) {
  if (registers.empty()) return 1.0;
  auto it = std::find_if(registers.begin(), registers.end(),
                         [&](const Register& r) { return r.year == start_year; });
  const Register& r = it != registers.end() ? *it : registers.front();
  const double people = r.households * per_household;
  // The factor scales every grain figure of the tax; it must stay finite.
  if (!(people > 0))
    return err("population registers: the registered people of {} are not above 0", int_or_float(r.year));
  return registered_total / people;
}

Result<std::vector<Due>> two_tax(const twotax_due::TwoTaxCfg& cfg, double factor,
                                 std::span<const era::ProvinceRow> provinces,
                                 std::span<const ids::Good> grains, bool planned,
                                 std::vector<std::vector<double>>& output, double& keep_share) {
  double total = 0;
  for (std::size_t p = 0; p < provinces.size(); ++p)
    for (ids::Good g : grains) total += output[p][g.v];
  keep_share = 1;
  if (total > 0 && !planned) {
    double levied = 0;
    for (const auto& l : cfg.levies) levied += l.grain;
    levied = levied + cfg.grain.summer + cfg.grain.autumn;
    keep_share = at_least_zero(total - levied * factor) / total;
  }

  std::vector<twotax_due::TwoTaxRow> rows;
  rows.reserve(provinces.size());
  for (std::size_t p = 0; p < provinces.size(); ++p) {
    twotax_due::TwoTaxRow row{provinces[p].circuit, {}, provinces[p].id};
    row.amounts.reserve(grains.size());
    for (ids::Good g : grains) row.amounts.push_back(output[p][g.v] * keep_share);
    rows.push_back(std::move(row));
  }
  twotax_due::TwoTaxDue result = twotax_due::two_tax_due(cfg, rows, factor);

  std::vector<Due> dues;
  dues.reserve(provinces.size());
  for (std::size_t p = 0; p < provinces.size(); ++p) {
    if (!planned)
      for (std::size_t k = 0; k < grains.size(); ++k)
        output[p][grains[k].v] = rows[p].amounts[k] + result.due[p][k];
    const auto& levies = result.levies[p];
    const bool levied = std::any_of(levies.begin(), levies.end(), [](double x) { return x > 0; });
    dues.push_back(Due{result.due[p], levied ? std::optional(levies) : std::nullopt,
                       result.summer[p], result.autumn[p]});
  }
  return dues;
}

Status office_land(const OfficeLand& cfg, std::span<const era::ProvinceRow> provinces,
                   const std::vector<Plan>& plans, const std::vector<ClassInfo>& era_classes,
                   ids::Cls official, std::vector<ProvinceRent>& rent) {
  for (const OfficeLandRow& row : cfg.byCircuit) {
    std::vector<std::pair<std::size_t, double>> weighted;
    double sum = 0;
    for (std::size_t p = 0; p < provinces.size(); ++p) {
      if (std::find(row.circuits.begin(), row.circuits.end(), provinces[p].circuit) == row.circuits.end())
        continue;
      const double w = class_people(era_classes, provinces[p])[official.v];
      weighted.emplace_back(p, w);
      sum += w;
    }
    if (!(sum > 0)) return err("rent.officeLand: no officials in the circuits {}", debug_list(row.circuits));
    const double mu = row.qing * 100;
    for (const auto& [p, weight] : weighted) {
      const era::ProvinceRow& prov = provinces[p];
      const double land = plans[p].tenancy * prov.registered.value_or(prov.people) *
                          (prov.grain ? prov.grain->land : 0.0);
      rent[p].office_share = land > 0 ? std::min(mu * weight / sum / land, 1.0) : 0.0;
    }
  }
  return {};
}

void harvest_rent(const Plan& plan, const std::vector<double>& due, ProvinceRent& rent) {
  const std::size_t n = plan.left.size();
  const double s = sum_of(due);
  const double spare = sum_of(plan.left) - s;
  if (plan.rent_rates) {
    const auto& rates = *plan.rent_rates;
    std::vector<double> shares(n, 0.0);
    for (std::size_t g = 0; g < n; ++g) {
      rent.rent_by_grain[g] =
          at_least_zero((plan.gross[g] - plan.seed[g] - due[g]) * plan.tenancy * rates[g]);
      const double spare_g = plan.left[g] - due[g];
      shares[g] = spare_g > 1e-9 ? std::min(rent.rent_by_grain[g] / spare_g, 1.0) : 0.0;
    }
    rent.grain_rent_shares = std::move(shares);
    rent.rent_share = spare > 1e-9 ? std::min(sum_of(rent.rent_by_grain) / spare, 1.0) : 0.0;
    return;
  }
  const double owed = (sum_of(plan.gross) * plan.rent_rate - s) * plan.tenancy;
  if (!(spare > 1e-9)) return;
  rent.rent_share = std::clamp(owed / spare, 0.0, 1.0);
  for (std::size_t g = 0; g < n; ++g)
    rent.rent_by_grain[g] = at_least_zero(owed) * at_least_zero(plan.left[g] - due[g]) / spare;
}

}  // namespace

Result<DuesAndRent> dues_and_rent(const era::Era& era, const settings::Settings& settings,
                                  std::span<const Register> registers, double start_year,
                                  double registered_total,
                                  std::span<const era::ProvinceRow> provinces,
                                  std::span<const ids::Good> grains,
                                  const std::optional<std::vector<Plan>>& plans,
                                  const std::vector<ClassInfo>& era_classes, ids::Cls official,
                                  std::vector<std::vector<double>>& province_output) {
  const std::size_t n = provinces.size();
  const std::size_t grain_count = grains.size();
  if (province_output.size() != n || (plans && plans->size() != n))
    fatal("two-tax dues: the province tables disagree in length");

  SIM_TRY(auto tax_cfg, era.part_opt<twotax_due::TwoTaxCfg>("twoTax"));
  SIM_TRY(auto rent_cfg, era.part_opt<RentCfg>("rent"));

  if (plans)
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t k = 0; k < grain_count; ++k) province_output[p][grains[k].v] = (*plans)[p].left[k];

  DuesAndRent out;
  if (tax_cfg && settings.two_tax.on) {
    SIM_TRY(double factor, register_factor(registers, start_year, registered_total,
                                           settings.population.per_household));
    SIM_TRY(auto dues, two_tax(*tax_cfg, factor, provinces, grains, plans.has_value(),
                               province_output, out.keep_share));
    out.dues = std::move(dues);
  }

  out.rent.resize(n);
  for (auto& r : out.rent) r.rent_by_grain.assign(grain_count, 0.0);
  if (!plans) return out;
  if (rent_cfg && rent_cfg->officeLand)
    SIM_CHECK(office_land(*rent_cfg->officeLand, provinces, *plans, era_classes, official, out.rent));
  const std::vector<double> no_due(grain_count, 0.0);
  for (std::size_t p = 0; p < n; ++p)
    harvest_rent((*plans)[p], out.dues ? (*out.dues)[p].due : no_due, out.rent[p]);
  return out;
}

void set_due_row(TwoTaxDues& dues, std::size_t market, std::size_t grains, const Due& due) {
  std::copy(due.due.begin(), due.due.end(), dues.due.begin() + static_cast<std::ptrdiff_t>(market * grains));
  if (due.levy)
    std::copy(due.levy->begin(), due.levy->end(),
              dues.levy.begin() + static_cast<std::ptrdiff_t>(market * grains));
  dues.summer[market] = due.summer;
  dues.autumn[market] = due.autumn;
  dues.levy_set[market] = due.levy.has_value();
}

void set_harvest_row(HarvestBlock& block, std::size_t market, std::size_t grains,
                     double grain_land, const Plan& plan, const ProvinceRent& rent) {
  const auto at = static_cast<std::ptrdiff_t>(market * grains);
  auto put = [&](std::vector<double>& to, const std::vector<double>& from) {
    std::copy(from.begin(), from.end(), to.begin() + at);
  };
  block.grain_land[market] = grain_land;
  put(block.gross, plan.gross);
  put(block.seed, plan.seed);
  put(block.feed, plan.feed);
  put(block.storage_loss, plan.storage_loss);
  put(block.kept, plan.kept);
  put(block.left, plan.left);
  block.tenancy[market] = plan.tenancy;
  block.rent_rate[market] = plan.rent_rate;
  if (plan.rent_rates) put(block.rent_rates, *plan.rent_rates);
  block.rent_rates_set[market] = plan.rent_rates.has_value();
  block.rent_share[market] = rent.rent_share;
  if (rent.grain_rent_shares) put(block.grain_rent_shares, *rent.grain_rent_shares);
  put(block.rent_by_grain, rent.rent_by_grain);
  block.office_share[market] = rent.office_share;
}

}  // namespace sim::world::build
