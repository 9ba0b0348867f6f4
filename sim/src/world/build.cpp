#include "world/build.hpp"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <string_view>

#include "core/num.hpp"
#include "era.hpp"
#include "era/calendar.hpp"
#include "era/court.hpp"
#include "era/grains.hpp"
#include "era/part.hpp"
#include "era/population.hpp"
#include "era/sea_trade.hpp"
#include "history.hpp"
#include "js.hpp"
#include "settings.hpp"
#include "v8math.hpp"
#include "world.hpp"

namespace sim::world::build {
namespace {

using era::ProvinceRow;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The path and news tables hold every pair of provinces and places abroad, some 800 bytes a
// pair: this many take most of a gibibyte, as much as a save may inflate to.
constexpr std::size_t kMostGridPlaces = 1024;

struct Calendar {
  static constexpr std::string_view kJsonName = "Calendar";
  double startYear = 0;
  template <class F>
  void fields(F& f) {
    f("startYear", startYear);
  }
};

// ---- classes, roles and calendar ---------------------------------------------------

std::optional<std::size_t> class_of_role(std::span<const ClassInfo> classes,
                                         std::string_view role) {
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (classes[i].role.has(role)) return i;
  return std::nullopt;
}

Result<Roles> roles_of(std::span<const ClassInfo> classes) {
  Roles roles;
  const std::pair<std::string_view, std::size_t*> required[] = {
      {"official", &roles.official},
      {"producer", &roles.producer},
      {"town", &roles.town},
      {"rentier", &roles.rentier},
  };
  for (auto [role, slot] : required) {
    auto c = class_of_role(classes, role);
    if (!c) return err("the era has no class with the role {}", role);
    *slot = *c;
  }
  roles.soldier = class_of_role(classes, "soldier").value_or(roles.official);
  return roles;
}

// ---- goods and workshops -----------------------------------------------------------

Result<std::vector<Input>> resolve_inputs(const std::vector<era::InputRow>& rows,
                                          const GoodIndex& good_index, std::string_view context) {
  std::vector<Input> out;
  out.reserve(rows.size());
  for (const era::InputRow& r : rows) {
    auto g = good_index.find(r.good);
    if (g == good_index.end()) return err("{}: no good {}", context, r.good);
    out.emplace_back(g->second, r.per_unit);
  }
  return out;
}

struct GoodsTables {
  std::vector<GoodInfo> goods;
  GoodIndex good_index;
  std::vector<Workshop> workshops;
  std::map<std::string, std::size_t, std::less<>> workshop_index;
};

Result<GoodsTables> goods_and_workshops(const era::Era& era, std::span<const EraGrain> grain_rows,
                                        const std::optional<CropCalendar>& crops,
                                        std::span<const std::string> class_ids) {
  std::vector<era::GoodRow> rows = era.goods;
  std::stable_sort(rows.begin(), rows.end(), [](const era::GoodRow& a, const era::GoodRow& b) {
    return js::cmp_utf16(a.id, b.id) < 0;
  });
  if (rows.size() > std::size_t{std::numeric_limits<ids::Good::rep>::max()} + 1)
    return err("more than 65,536 goods");
  GoodsTables t;
  for (std::size_t i = 0; i < rows.size(); ++i)
    t.good_index.insert_or_assign(rows[i].id, ids::Good{static_cast<ids::Good::rep>(i)});
  t.goods.reserve(rows.size());
  for (era::GoodRow& row : rows) {
    auto producer = std::find(class_ids.begin(), class_ids.end(), row.producer);
    if (producer == class_ids.end()) return err("good {}: no class {}", row.id, row.producer);
    std::optional<std::array<double, 2>> window;
    for (auto g = grain_rows.rbegin(); g != grain_rows.rend() && !window; ++g)
      if (g->good == row.id) window = g->harvest;
    if (!window && crops)
      if (auto c = crops->find(row.id); c != crops->end()) window = c->second;
    GoodInfo info;
    info.window = window;
    info.id = row.id;
    info.category = row.category;
    info.base_price = row.base_price;
    info.weight_jin = row.weight_jin;
    info.norm_out = row.norm_out;
    info.producer = ids::Cls{static_cast<ids::Cls::rep>(producer - class_ids.begin())};
    info.row = std::move(row);
    t.goods.push_back(std::move(info));
  }
  for (GoodInfo& g : t.goods) {
    SIM_TRY(g.inputs, resolve_inputs(g.row.inputs, t.good_index, fmt::format("good {}", g.id)));
  }
  for (const era::WorkshopRow& row : era.workshops) {
    auto out = t.good_index.find(row.output);
    if (out == t.good_index.end()) return err("workshop {}: no good {}", row.id, row.output);
    Workshop w{row, {}, out->second};
    SIM_TRY(w.inputs, resolve_inputs(row.inputs, t.good_index, fmt::format("workshop {}", row.id)));
    if (auto at = t.workshop_index.find(row.id); at != t.workshop_index.end()) {
      t.workshops[at->second] = std::move(w);
    } else {
      t.workshop_index.emplace(row.id, t.workshops.size());
      t.workshops.push_back(std::move(w));
    }
  }
  return t;
}

// The goods of the era's grain rows, in row order, with every good's first grain row.
Status mark_grains(std::span<const EraGrain> grain_rows, GoodsTables& t,
                   std::vector<ids::Good>& grains,
                   std::vector<std::optional<std::uint8_t>>& good_grain) {
  if (grain_rows.size() > std::size_t{std::numeric_limits<std::uint8_t>::max()} + 1)
    return err("more than 256 grain rows");
  for (const EraGrain& row : grain_rows) {
    auto g = t.good_index.find(row.good);
    if (g == t.good_index.end()) return err("{}: no good {}", "era grains", row.good);
    grains.push_back(g->second);
  }
  for (ids::Good g : grains) t.goods[g.i()].grain = true;
  good_grain.assign(t.goods.size(), std::nullopt);
  for (std::size_t k = grains.size(); k-- > 0;)
    good_grain[grains[k].i()] = static_cast<std::uint8_t>(k);
  return {};
}

// ---- output of goods by province ---------------------------------------------------

// The "weight" of the province's first product row naming the good.
std::optional<double> product_weight(const ProvinceRow& p, std::string_view good) {
  for (const era::ProductRow& r : p.products)
    if (r.good == good) return r.weight;
  return std::nullopt;
}

double counted(const ProvinceRow& p) { return p.registered.value_or(p.people); }

// ---- market table ------------------------------------------------------------------

bool soldier_class(const ClassInfo& c) {
  return !c.role.list && c.role.names.size() == 1 && c.role.names[0] == "soldier";
}

std::optional<std::size_t> soldiers_class(std::span<const ClassInfo> classes) {
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (soldier_class(classes[i])) return i;
  return std::nullopt;
}

template <class T>
void push_n(std::vector<T>& v, std::size_t n, const T& x) {
  v.insert(v.end(), n, x);
}

}  // namespace

// ---- shared steps ------------------------------------------------------------------------

std::vector<double> class_people(std::span<const ClassInfo> classes, const ProvinceRow& province) {
  std::vector<double> out;
  out.reserve(classes.size());
  for (const ClassInfo& c : classes) {
    double share = c.share;
    if (province.class_shares)
      if (auto s = province.class_shares->find(c.id); s != province.class_shares->end())
        share = s->second;
    out.push_back(province.people * share);
  }
  return out;
}

Output output_by_province(std::span<const GoodInfo> goods, std::span<const ids::Good> grains,
                          std::span<const ProvinceRow> provinces,
                          std::span<const ClassInfo> era_classes, const Roles& roles,
                          double people_total, double e) {
  std::map<std::string_view, std::vector<std::size_t>> producers_of;
  for (std::size_t p = 0; p < provinces.size(); ++p)
    for (const era::ProductRow& r : provinces[p].products) producers_of[r.good].push_back(p);
  std::vector<bool> is_grain(goods.size(), false);
  for (ids::Good g : grains) is_grain[g.i()] = true;

  Output out;
  out.province_output.assign(provinces.size(), std::vector<double>(goods.size(), 0.0));
  for (std::size_t g = 0; g < goods.size(); ++g) {
    const GoodInfo& good = goods[g];
    auto listed = producers_of.find(good.id);
    if (listed == producers_of.end()) continue;
    const std::vector<std::size_t>& P = listed->second;
    double realm = good.norm_out * people_total;
    if (is_grain[g]) {
      std::vector<double> weight;
      weight.reserve(P.size());
      double total = 0;
      for (std::size_t p : P) {
        const ProvinceRow& row = provinces[p];
        double w = 0;
        if (row.grain) {
          auto y = row.grain->yields.find(good.id);
          w = row.people * row.grain->land * (y == row.grain->yields.end() ? 0.0 : y->second);
        } else {
          w = v8math::pow(row.people, e) * v8math::pow(row.area_km2, 1.0 - e) *
              row.grain_yield.value_or(1.0);
        }
        weight.push_back(w);
        total += w;
      }
      // Weights that sum to nothing place nothing, as the unweighted split does.
      if (!(total > 0)) continue;
      for (std::size_t i = 0; i < P.size(); ++i)
        out.province_output[P[i]][g] = realm * weight[i] / total;
      continue;
    }
    std::vector<std::size_t> unweighted;
    double weight_sum = 0;
    for (std::size_t p : P) {
      if (auto w = product_weight(provinces[p], good.id)) {
        weight_sum += *w;
        out.province_output[p][g] = realm * *w;
      } else {
        unweighted.push_back(p);
      }
    }
    double rest = 1.0 - weight_sum;
    if (rest < 0) rest = 0;
    bool by_town = good.producer.i() == roles.town;
    auto base = [&](std::size_t p) {
      if (by_town) return class_people(era_classes, provinces[p])[roles.town];
      return counted(provinces[p]);
    };
    double base_sum = 0;
    for (std::size_t p : unweighted) base_sum += base(p);
    if (unweighted.empty() || !(base_sum > 0)) continue;
    for (std::size_t p : unweighted)
      out.province_output[p][g] = base(p) * good.norm_out * (rest * people_total / base_sum);
  }
  out.output_value.assign(provinces.size(), 0.0);
  for (std::size_t p = 0; p < provinces.size(); ++p)
    for (std::size_t g = 0; g < goods.size(); ++g)
      out.output_value[p] += out.province_output[p][g] / 360.0 * goods[g].base_price;
  return out;
}

Result<std::optional<Garrison>> garrison_of(const std::optional<Placement>& placement,
                                            const ProvinceRow& province) {
  if (!province.soldiers) return std::optional<Garrison>{};
  const era::Soldiers& s = *province.soldiers;
  double family = placement && placement->family ? *placement->family : kNaN;
  double away = 0;
  if (s.away) {
    if (!(family > 1))
      return err("placement: {} has households of men away and no family above one", province.id);
    away = *s.away / (family - 1);
  }
  double rotated = s.rotated.value_or(0.0);
  if (!s.people) return std::optional<Garrison>(Garrison{s.jinjun, away, rotated});
  if (!placement || !placement->shaanxi)
    return err("placement: {} places its standing army's people and no shaanxi placement",
               province.id);
  if (!(family > 1))
    return err("placement: {} places its standing army's people and no family above one",
               province.id);
  const ShaanxiPlacement& shaanxi = *placement->shaanxi;
  double w = shaanxi.jiuliang.atBorder;
  if (shaanxi.routeOwn) {
    auto route =
        std::find_if(shaanxi.routes.begin(), shaanxi.routes.end(),
                     [&](const ShaanxiRoute& r) { return r.id == shaanxi.routeOwn->route; });
    if (route != shaanxi.routes.end() && route->stations.contains(province.id)) w = 0;
  }
  double households = (*s.people - s.jinjun) / (family - 1);
  double station = s.jinjun - (1 - w) * households;
  if (households < -1 || rotated > 1 + station)
    return err("placement: {}'s standing army's men and people do not give its camps and station",
               province.id);
  return std::optional<Garrison>(Garrison{std::max(households, 0.0), away, std::max(station, 0.0)});
}

Result<std::optional<double>> pay_grain_of(std::span<const ClassInfo> classes,
                                           const std::optional<Placement>& placement,
                                           const ProvinceRow& province) {
  auto soldiers = soldiers_class(classes);
  if (!placement || !placement->monthlyRation || !soldiers) return std::optional<double>{};
  double n = class_people(classes, province)[*soldiers];
  SIM_TRY(std::optional<Garrison> g, garrison_of(placement, province));
  if (!(n > 0) || !province.soldiers || !g) return std::optional<double>(0.0);
  if (!placement->manRation) return err("placement: a monthlyRation without the man's ration");
  const MonthlyRation& monthly = *placement->monthlyRation;
  double pay = (g->station_men * *placement->manRation +
                province.soldiers->xiangjun * 12 * monthly.xiangjun +
                (g->households + g->away_households) * 12 * monthly.jinjun) /
               n;
  return std::optional<double>(pay);
}

Result<std::optional<std::vector<double>>> rations_of(std::span<const ClassInfo> classes,
                                                      const std::optional<Placement>& placement,
                                                      const ProvinceRow& province) {
  double base = 0;
  if (placement && placement->xiangjunDependants && *placement->xiangjunDependants == 0 &&
      province.soldiers && !std::isnan(province.soldiers->xiangjun))
    base = province.soldiers->xiangjun;
  SIM_TRY(std::optional<Garrison> g, garrison_of(placement, province));
  double men = base + (g ? g->station_men : 0.0);
  if (!(men > 0)) return std::optional<std::vector<double>>{};
  auto soldiers = soldiers_class(classes);
  if (!placement || !placement->manRation || !soldiers)
    return err(
        "placement: {} has men without their households, and the era no manRation or "
        "soldiers' class",
        province.id);
  std::vector<double> rations;
  rations.reserve(classes.size());
  for (const ClassInfo& c : classes) rations.push_back(c.grain_per_head);
  double l = class_people(classes, province)[*soldiers];
  if (l > 0) {
    double m = std::min(men, l);
    rations[*soldiers] =
        (classes[*soldiers].grain_per_head * (l - m) + *placement->manRation * m) / l;
  }
  return std::optional<std::vector<double>>(std::move(rations));
}

// ---- the base world ----------------------------------------------------------------------

Result<World> build(const era::Era& era, const settings::Settings& settings) {
  const settings::engine::Core& core = settings.settings;
  World w;
  w.settings = settings;

  // Classes, roles and calendar.
  SIM_TRY(w.classes, era.part<std::vector<ClassInfo>>("classes"));
  if (w.classes.size() > std::size_t{std::numeric_limits<ids::Cls::rep>::max()} + 1)
    return err("more than 256 classes");
  for (const ClassInfo& c : w.classes) w.class_ids.push_back(c.id);
  SIM_TRY(w.roles, roles_of(w.classes));
  SIM_TRY(Calendar calendar, era.part<Calendar>("calendar"));
  const double start_year = calendar.startYear;

  // Grains, goods and workshops.
  SIM_TRY(std::vector<EraGrain> grain_rows, era.part<std::vector<EraGrain>>("grains"));
  SIM_TRY(std::optional<CropCalendar> crops, era.part_opt<CropCalendar>("cropCalendar"));
  SIM_TRY(GoodsTables goods, goods_and_workshops(era, grain_rows, crops, w.class_ids));

  // Population totals and the population part.
  const std::vector<ProvinceRow>& provinces = era.provinces;
  for (const ProvinceRow& p : provinces) {
    w.people_total += p.people;
    w.registered_total += counted(p);
  }
  SIM_TRY(std::optional<PopulationCfg> population_part, era.part_opt<PopulationCfg>("population"));
  const PopulationCfg population = population_part.value_or(PopulationCfg{});

  SIM_CHECK(mark_grains(grain_rows, goods, w.grains, w.good_grain));

  // Output of goods by province, then the realm-wide class shares.
  Output output = output_by_province(goods.goods, w.grains, provinces, w.classes, w.roles,
                                     w.people_total, core.production.grain_people_exponent);
  std::vector<double> class_totals(w.classes.size(), 0.0);
  for (const ProvinceRow& p : provinces) {
    std::vector<double> people = class_people(w.classes, p);
    for (std::size_t c = 0; c < people.size(); ++c) class_totals[c] += people[c];
  }
  const std::vector<ClassInfo> era_classes = w.classes;
  if (w.people_total > 0)
    for (std::size_t c = 0; c < w.classes.size(); ++c)
      w.classes[c].share = class_totals[c] / w.people_total;

  // Harvest plan.
  std::optional<std::vector<Plan>> plans;
  if (core.production.harvest_from_sources) {
    SIM_TRY(plans, harvest_plan(population, goods.goods, goods.good_index, w.people_total,
                                core.production.grain_people_exponent, w.grains, provinces,
                                w.classes, w.classes, output.province_output));
  }

  // Grain output from the plan, two-tax dues, office land and harvest rent.
  SIM_TRY(DuesAndRent dues,
          dues_and_rent(era, settings, population.registers, start_year, w.registered_total,
                        provinces, w.grains, plans, era_classes,
                        ids::Cls{static_cast<ids::Cls::rep>(w.roles.official)},
                        output.province_output));

  // The market table: provinces, then places abroad.
  SIM_TRY(std::vector<ForeignCfg> abroad, read_foreign(era.foreign));
  const std::size_t P = provinces.size(), C = w.classes.size(), G = goods.goods.size(),
                    K = w.grains.size();
  const std::size_t M = P + abroad.size();
  std::vector<std::size_t> order(P);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return js::cmp_utf16(provinces[a].id, provinces[b].id) < 0;
  });
  if (dues.dues) w.two_tax_dues = TwoTaxDues::zeroed(M, K);
  if (plans) w.harvest = HarvestBlock::zeroed(M, K);
  w.fixed_rent.assign(M, false);
  w.landlord_food.assign(M, false);
  OneCropSet one_crop;
  if (population.grain && population.grain->oneCrop)
    one_crop.insert(population.grain->oneCrop->provinces.begin(),
                    population.grain->oneCrop->provinces.end());
  SeasonTable season_table;
  bool paid = false;
  for (std::size_t m = 0; m < P; ++m) {
    const std::size_t p = order[m];
    const ProvinceRow& row = provinces[p];
    auto circuit = std::find(w.circuit_names.begin(), w.circuit_names.end(), row.circuit);
    if (circuit == w.circuit_names.end()) {
      if (w.circuit_names.size() > std::numeric_limits<ids::Circuit::rep>::max())
        return err("more than 256 circuits");
      circuit = w.circuit_names.insert(w.circuit_names.end(), row.circuit);
    }
    w.circuit_of.push_back(
        ids::Circuit{static_cast<ids::Circuit::rep>(circuit - w.circuit_names.begin())});
    w.market_ids.push_back(row.id);
    w.market_names.push_back(row.name);
    w.lon.push_back(row.lon);
    w.lat.push_back(row.lat);
    w.people.push_back(row.people);
    w.counted_people.push_back(counted(row));
    w.households.push_back(row.households);
    w.area_km2.push_back(row.area_km2);
    w.soldiers.push_back(row.soldiers);
    std::vector<double> people = class_people(era_classes, row);
    w.class_people.insert(w.class_people.end(), people.begin(), people.end());
    SIM_TRY(std::optional<double> pay, pay_grain_of(era_classes, population.placement, row));
    if (pay) {
      paid = true;
      w.pay_grain.push_back(*pay);
    }
    SIM_TRY(auto rations, rations_of(era_classes, population.placement, row));
    for (std::size_t c = 0; c < C; ++c)
      w.rations.push_back(rations ? (*rations)[c] : era_classes[c].grain_per_head);
    w.ration_set.push_back(rations.has_value());
    const std::vector<double>& out = output.province_output[p];
    w.output.insert(w.output.end(), out.begin(), out.end());
    for (double x : out) w.makes.push_back(x > 0);
    w.output_value.push_back(output.output_value[p]);
    auto staple = goods.good_index.find(row.staple);
    if (staple == goods.good_index.end())
      return err("{}: no good {}", fmt::format("province {} staple", row.id), row.staple);
    w.staple.push_back(staple->second);
    w.products.push_back(row.products);
    w.market_kind.push_back(2);
    if (w.two_tax_dues) set_due_row(*w.two_tax_dues, m, K, (*dues.dues)[p]);
    if (w.harvest) {
      double land = row.grain ? row.grain->land : 0.0;
      set_harvest_row(*w.harvest, m, K, land * counted(row), (*plans)[p], dues.rent[p]);
      w.fixed_rent[m] = row.rent && row.rent->form == "fixed";
      w.landlord_food[m] = row.rent && row.rent->food == "landlord";
    }
    SIM_CHECK(add_province_seasons(season_table, grain_rows, row, one_crop));
  }
  if (w.grains.empty()) return err("the era has no grains");
  for (const ForeignCfg& place : abroad) {
    w.market_ids.push_back(place.id);
    w.market_names.push_back(place.name.zh);
    w.lon.push_back(place.marker.lon);
    w.lat.push_back(place.marker.lat);
    w.people.push_back(0);
    w.counted_people.push_back(0);
    w.households.push_back(0);
    w.area_km2.push_back(0);
    w.soldiers.push_back(std::nullopt);
    push_n(w.class_people, C, 0.0);
    if (paid) w.pay_grain.push_back(0);
    for (const ClassInfo& c : era_classes) w.rations.push_back(c.grain_per_head);
    w.ration_set.push_back(false);
    push_n(w.output, G, 0.0);
    push_n(w.makes, G, false);
    w.output_value.push_back(0);
    w.staple.push_back(w.grains.front());
    w.products.emplace_back();
    w.market_kind.push_back(place.over_border() ? 1 : 0);
  }
  if (M > std::numeric_limits<ids::Mkt::rep>::max()) return err("more than 65,535 markets");
  if (M > kMostGridPlaces) return err("more than 1,024 provinces and places abroad");
  for (std::size_t m = 0; m < M; ++m)
    w.market_index.insert_or_assign(w.market_ids[m], ids::Mkt{static_cast<ids::Mkt::rep>(m)});
  {
    std::set<std::string_view> ids;
    for (const ProvinceRow& p : provinces) ids.insert(p.id);
    if (ids.size() != P) return err("duplicate province ids");
  }
  w.abroad_term = era.term("abroad", "abroad");
  w.season_starts = std::move(season_table.starts);
  w.seasons = std::move(season_table.rows);

  // Routes, then voyage routes and the sea world.
  const std::map<std::string, ids::Mkt> markets(w.market_index.begin(), w.market_index.end());
  const std::map<std::string, ids::Good> good_ids(goods.good_index.begin(), goods.good_index.end());
  SIM_TRY(RouteTable network, routes(core, era.routes, markets, M));
  w.routes = std::move(network.routes);
  w.sea_ports = std::move(network.sea_ports);
  SIM_TRY(std::optional<SeaTradeCfg> sea_trade, era.part_opt<SeaTradeCfg>("seaTrade"));
  SIM_TRY(Voyages voyage_map,
          voyages(core, abroad, markets, w.sea_ports, sea_trade ? &*sea_trade : nullptr, w.routes));
  SIM_TRY(w.foreign, foreign_infos(abroad, era.foreign, markets, good_ids));
  SIM_TRY(Links links, route_links(w.routes, M));
  w.route_link_starts = std::move(links.starts);
  w.route_links = std::move(links.links);
  if (sea_trade) {
    CalendarDay day = [&](std::string_view date) {
      return history::calendar_day(date, start_year, core.days_per_year, core.days_per_month);
    };
    SIM_TRY(w.sea, sea_world(*sea_trade, core, markets, good_ids, start_year, voyage_map.voyages,
                             voyage_map.windows, w.foreign, G, day));
  }

  // Money areas, categories, price-curve exponents and circuit order.
  SIM_TRY(MoneyTables money,
          money_and_categories(
              era, core.curve.elasticity, goods.goods, goods.good_index, w.grains, w.class_ids,
              MarketTable{w.market_index, M, P, w.circuit_names, w.circuit_of, w.makes}));
  w.area_ids = std::move(money.area_ids);
  w.area_names = std::move(money.area_names);
  w.area_of_market = std::move(money.area_of_market);
  w.extra_areas = money.extra_areas;
  w.categories = std::move(money.categories);
  w.category_table = std::move(money.category_table);
  w.curve_exponents = std::move(money.curve_exponents);
  w.circuit_order = std::move(money.circuit_order);

  // Regions, path tables, news tables, mint plan and county world.
  SIM_TRY(w.regions,
          regions::Regions::build(era.era, w.circuit_names, w.circuit_of, w.market_index, M));
  w.paths = paths::Paths::build(M, P, w.routes, w.route_link_starts, w.route_links);
  w.news = paths::NewsTables::build(core, M, P, w.circuit_of, w.routes, w.route_link_starts,
                                    w.route_links);
  SIM_TRY(mint::CourtCfg court, era.part<mint::CourtCfg>("court"));
  // Mints stand in the realm's provinces only.
  std::map<std::string, ids::Mkt> provinces_by_id;
  for (const auto& [id, m] : markets)
    if (m.i() < P) provinces_by_id.emplace(id, m);
  SIM_TRY(w.mint, mint::MintPlan::build(court, provinces_by_id, good_ids));
  SIM_TRY(w.counties, counties::CountyWorld::build(era.counties, markets, P, M, w.class_ids));
  if (M + w.counties.counties.size() > std::numeric_limits<ids::Mkt::rep>::max())
    return err("more than 65,535 markets");
  for (const counties::County& county : w.counties.counties) {
    std::size_t at = county.prefecture.i();
    w.area_of_market.push_back(w.area_of_market[at]);
    w.sea_ports.push_back(w.sea_ports[at]);
    w.staple.push_back(w.staple[at]);
    w.market_kind.push_back(w.market_kind[at]);
    w.market_names.push_back(county.name);
  }
  w.offices = offices::Plan{};
  w.start_year = sat_i64(start_year);

  // The era's own values, and the counts that lay out the coin-holder table.
  w.era = era.era;
  w.names = era.names;
  w.events = era.events;
  w.locale = era.locale;
  w.people_files = era.people;
  w.goods = std::move(goods.goods);
  w.good_index = std::move(goods.good_index);
  w.workshops = std::move(goods.workshops);
  w.workshop_index = std::move(goods.workshop_index);
  w.province_count = P;
  w.listed_markets = P;
  if (const auto* listed = era.era.if_contains("foreign"); listed && listed->is_array())
    w.listed_markets += listed->get_array().size();
  w.market_count = M;
  w.county_count = w.counties.counties.size();
  w.class_count = C;
  w.all_markets = w.county_count + w.market_count;
  const std::uint64_t base = w.all_markets + w.class_count * w.market_count;
  w.area_rows_from = base + 7;
  w.holder_rows = w.area_rows_from + 8 * w.extra_areas;
  for (std::uint32_t i = 0; i < w.fixed_rows.size(); ++i)
    w.fixed_rows[i] = static_cast<std::uint32_t>(base + i);
  w.office_rows_from = static_cast<std::uint32_t>(base + 7);
  w.office_count = 0;
  w.realm_route_count = 0;
  w.lay_out_holders();
  w.port_coin.assign(w.all_markets, PortCoin{});
  return w;
}

}  // namespace sim::world::build
