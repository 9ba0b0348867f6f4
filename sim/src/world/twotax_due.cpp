#include "world/twotax_due.hpp"

#include <algorithm>

namespace sim::world::twotax_due {
namespace {

double total_of(const std::vector<double>& amounts) {
  double t = 0;
  for (double a : amounts) t += a;
  return t;
}

bool lists(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

TwoTaxDue two_tax_due(const TwoTaxCfg& cfg, std::span<const TwoTaxRow> rows, double factor) {
  const std::size_t n = rows.size();
  std::vector<double> totals(n);
  double realm = 0;
  for (std::size_t k = 0; k < n; ++k) {
    totals[k] = total_of(rows[k].amounts);
    realm += totals[k];
  }

  static const std::vector<ByCircuit> kNone;
  const std::vector<ByCircuit>& groups = cfg.byCircuit ? *cfg.byCircuit : kNone;
  double sum_summer = 0;
  double sum_autumn = 0;
  for (const auto& g : groups) {
    sum_summer += g.summer;
    sum_autumn += g.autumn;
  }
  const bool weighted = sum_summer > 0 && sum_autumn > 0;
  std::vector<std::optional<double>> group_totals(groups.size());

  TwoTaxDue out;
  out.summer.resize(n);
  out.autumn.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const ByCircuit& g) { return lists(g.circuits, rows[k].circuit); });
    if (it != groups.end() && weighted) {
      const auto i = static_cast<std::size_t>(it - groups.begin());
      if (!group_totals[i]) {
        double g = 0;
        for (std::size_t j = 0; j < n; ++j)
          if (lists(it->circuits, rows[j].circuit)) g += totals[j];
        group_totals[i] = g;
      }
      const double g = *group_totals[i];
      const double s = g > 0 ? totals[k] / g : 0;
      out.summer[k] = it->summer / sum_summer * s;
      out.autumn[k] = it->autumn / sum_autumn * s;
    } else {
      const double s = realm > 0 ? totals[k] / realm : 0;
      out.summer[k] = s;
      out.autumn[k] = s;
    }
  }

  out.levies.resize(n);
  for (std::size_t k = 0; k < n; ++k) out.levies[k].assign(rows[k].amounts.size(), 0.0);
  std::vector<std::size_t> covered;
  for (const auto& levy : cfg.levies) {
    covered.clear();
    double levy_total = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const TwoTaxRow& row = rows[k];
      if (!lists(levy.circuits, row.circuit)) continue;
      if (row.province && !levy.exempt.empty() && lists(levy.exempt, *row.province)) continue;
      covered.push_back(k);
      levy_total += totals[k];
    }
    if (!(levy_total > 0)) continue;
    for (std::size_t k : covered)
      for (std::size_t m = 0; m < rows[k].amounts.size(); ++m)
        out.levies[k][m] = levy.grain * factor * rows[k].amounts[m] / levy_total + out.levies[k][m];
  }

  out.due.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const auto& amounts = rows[k].amounts;
    if (amounts.empty()) continue;
    const double r = totals[k];
    auto& due = out.due[k];
    due.resize(amounts.size());
    if (r > 0) {
      const double c = (out.summer[k] * cfg.grain.summer + out.autumn[k] * cfg.grain.autumn) * factor;
      for (std::size_t m = 0; m < amounts.size(); ++m) due[m] = amounts[m] * c / r + out.levies[k][m];
    } else {
      due = out.levies[k];
    }
  }
  return out;
}

}  // namespace sim::world::twotax_due
