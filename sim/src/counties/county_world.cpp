#include <boost/json.hpp>
#include <cmath>
#include <map>
#include <string_view>

#include "core/numtext.hpp"
#include "counties.hpp"
#include "counties/world_rec.hpp"
#include "era.hpp"
#include "json/read.hpp"
#include "world.hpp"

namespace sim::counties {
namespace {

using Parts = std::map<std::string, double>;

struct SeatRow {
  static constexpr std::string_view kJsonName = "SeatRow";
  Parts parts;
  template <class F>
  void fields(F& f) {
    f("parts", parts);
  }
};

struct CountyRow {
  static constexpr std::string_view kJsonName = "CountyRow";
  std::string id;
  std::string name;
  Parts parts;
  std::optional<std::string> road;
  std::optional<double> km;
  std::optional<std::string> down;
  bool canal = false;
  bool level_canal = false;
  std::optional<std::string> waterway;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("name", name);
    f("parts", parts);
    f.def("road", road);
    f.def("km", km);
    f.def("down", down);
    f.def("canal", canal);
    f.def("levelCanal", level_canal);
    f.def("waterway", waterway);
  }
};

struct Row {
  static constexpr std::string_view kJsonName = "Row";
  std::string province;
  SeatRow seat;
  std::vector<CountyRow> counties;
  template <class F>
  void fields(F& f) {
    f("province", province);
    f("seat", seat);
    f.def("counties", counties);
  }
};

struct Table {
  static constexpr std::string_view kJsonName = "Table";
  std::vector<Row> provinces;
  template <class F>
  void fields(F& f) {
    f("provinces", provinces);
  }
};

struct File {
  static constexpr std::string_view kJsonName = "File";
  Table counties;
  template <class F>
  void fields(F& f) {
    f("counties", counties);
  }
};

Result<std::vector<double>> parts_by_class(const Parts& parts, std::string_view owner,
                                        std::span<const std::string> class_ids) {
  std::vector<double> out;
  out.reserve(class_ids.size());
  for (const std::string& c : class_ids) {
    auto it = parts.find(c);
    if (it == parts.end()) return err("built/counties.json: {} gives no part of {}", owner, c);
    out.push_back(it->second);
  }
  return out;
}

Result<std::optional<CountyRoad>> road_of(const CountyRow& row) {
  if (!row.road || !row.km) return std::optional<CountyRoad>{};
  CountyRoad r;
  r.km = *row.km;
  if (*row.road == "cart")
    r.kind = 0;
  else if (*row.road == "mountain")
    r.kind = 1;
  else if (*row.road == "water")
    r.kind = row.canal || row.level_canal ? 3 : 2;
  else
    return err("built/counties.json: {}'s road is {}", row.id, *row.road);
  std::int8_t down = 0;
  if (row.down) {
    if (*row.down == "seat")
      down = -1;
    else if (*row.down == "county")
      down = 1;
    else
      return err("built/counties.json: {}'s water runs down to {}", row.id, *row.down);
  }
  if (r.kind >= 2) {
    r.waterway = row.waterway ? *row.waterway : std::string(row.level_canal ? "canal" : "other");
    r.down = down;
  }
  return std::optional<CountyRoad>(std::move(r));
}

struct Slot {
  std::vector<double> seat;
  std::vector<County> counties;
  std::vector<std::vector<double>> parts;
};

// The file read as the county world reads it.
Result<File> read_file(const json::RawText& value) {
  File file;
  json::TextIn in(value.text);
  auto st = json::read(in, file);
  if (st) st = in.finish();
  if (!st) return err("built/counties.json: {}", st.error().message);
  return file;
}

}  // namespace

Result<CountyWorld> CountyWorld::build(const std::optional<json::RawText>& value,
                                       const std::map<std::string, ids::Mkt>& market_index,
                                       std::size_t province_count, std::size_t first_county,
                                       std::span<const std::string> class_ids) {
  CountyWorld w;
  w.first_county = first_county;
  w.classes = class_ids.size();
  if (!value) return w;
  SIM_TRY(const File file, read_file(*value));
  std::vector<std::optional<Slot>> slots(province_count);
  for (const Row& row : file.counties.provinces) {
    auto at = market_index.find(row.province);
    if (at == market_index.end() || at->second.i() >= province_count) continue;
    Slot slot;
    SIM_TRY(slot.seat, parts_by_class(row.seat.parts, row.province, class_ids));
    for (const CountyRow& c : row.counties) {
      County county{c.id, c.name, std::nullopt, at->second};
      SIM_TRY(county.road, road_of(c));
      SIM_TRY(auto parts, parts_by_class(c.parts, c.id, class_ids));
      slot.counties.push_back(std::move(county));
      slot.parts.push_back(std::move(parts));
    }
    slots[at->second.i()] = std::move(slot);
  }
  w.starts.reserve(province_count + 1);
  w.starts.push_back(0);
  for (std::size_t p = 0; p < province_count; ++p) {
    Slot slot = slots[p] ? std::move(*slots[p]) : Slot{std::vector<double>(w.classes, 1.0), {}, {}};
    std::vector<std::vector<double>> rows;
    rows.push_back(std::move(slot.seat));
    for (auto& r : slot.parts) rows.push_back(std::move(r));
    for (std::size_t c = 0; c < w.classes; ++c) {
      double sum = 0;
      for (const auto& r : rows) sum += std::max(r[c], 0.0);
      if (!(std::fabs(sum - 1.0) <= 0.001)) {
        std::string_view id = "?";
        for (const auto& [key, mkt] : market_index)
          if (mkt.i() == p) {
            id = key;
            break;
          }
        return err("built/counties.json: {}'s parts of {} sum to {}", id, class_ids[c],
                   msg_float(sum));
      }
      for (auto& r : rows) r[c] = std::max(r[c], 0.0) / sum;
    }
    for (const auto& r : rows) w.parts.insert(w.parts.end(), r.begin(), r.end());
    for (auto& c : slot.counties) w.counties.push_back(std::move(c));
    w.starts.push_back(static_cast<std::uint32_t>(w.counties.size()));
  }
  w.road_edges.assign(w.counties.size(), std::nullopt);
  return w;
}

ids::Mkt CountyWorld::prefecture(ids::Mkt market) const {
  std::size_t m = market.i();
  if (m >= first_county && m - first_county < counties.size())
    return counties[m - first_county].prefecture;
  return market;
}

std::size_t CountyWorld::part_of(ids::Mkt market) const {
  const std::size_t m = market.i();
  if (m < first_county || m - first_county >= counties.size()) return 0;
  const std::size_t i = m - first_county;
  const std::size_t p = counties[i].prefecture.i();
  if (p + 1 >= starts.size()) return i + 1;
  return i - starts[p] + 1;
}

double CountyWorld::share(std::size_t province, std::size_t part, std::size_t c) const {
  if (province + 1 >= starts.size()) return part == 0 ? 1.0 : 0.0;
  const std::size_t at = (starts[province] + province + part) * classes + c;
  return at < parts.size() ? parts[at] : 0.0;
}

double CountyWorld::part_at(ids::Mkt market, std::size_t c) const {
  return share(prefecture(market).i(), part_of(market), c);
}

std::vector<double> CountyWorld::class_parts(std::size_t province, std::size_t part) const {
  std::vector<double> out(classes);
  for (std::size_t c = 0; c < classes; ++c) out[c] = share(province, part, c);
  return out;
}

std::size_t in_era(const era::Era& era) {
  if (!era.counties) return 0;
  auto file = read_file(*era.counties);
  if (!file) return 0;
  // Counted as the world is built: a province named twice keeps its later row, so a save
  // sized by the world is not refused for counties the world never made.
  std::map<std::string_view, std::size_t> per_province;
  for (const Row& row : file->counties.provinces) {
    const bool known = std::any_of(era.provinces.begin(), era.provinces.end(),
                                   [&](const era::ProvinceRow& p) { return p.id == row.province; });
    if (known) per_province[row.province] = row.counties.size();
  }
  std::size_t n = 0;
  for (const auto& [province, count] : per_province) n += count;
  return n;
}

void lay_roads(world::World& world) {
  CountyWorld& cw = world.counties;
  std::vector<world::Route>& routes = world.routes;
  if (cw.roads_from < cw.roads_to) {
    if (cw.roads_from <= routes.size()) routes.resize(cw.roads_from);
    std::fill(cw.road_edges.begin(), cw.road_edges.end(), std::nullopt);
    world.paths.county_links.clear();
    cw.roads_from = cw.roads_to = routes.size();
  }
  const settings::engine::Core& core = world.settings.settings;
  const std::size_t first_edge = routes.size();
  for (std::size_t i = 0; i < cw.counties.size(); ++i) {
    const County& county = cw.counties[i];
    if (!county.road) continue;
    const CountyRoad& road = *county.road;
    const bool mountain = road.kind == 1;
    const world::Mode mode = road.kind == 2   ? world::Mode::river
                             : road.kind == 3 ? world::Mode::canal
                                              : world::Mode::road;
    world::build::EdgeTerms terms = world::build::edge_terms(
        core, mode, mountain, std::nullopt, std::nullopt, road.waterway, road.km, road.down);
    world::Route r;
    r.water = road.waterway;
    r.km = road.km;
    r.days = 0.5 * (terms.laden[0] + terms.laden[1]);
    r.laden_days = terms.laden;
    r.light_days = terms.light;
    r.freight = terms.freight;
    r.hazard = 1.0;
    r.a = county.prefecture;
    r.b = ids::Mkt{static_cast<ids::Mkt::rep>(cw.first_county + i)};
    r.mountain = mountain;
    r.mode = mode;
    r.down = road.down;
    r.mask = world::build::route_mask(core, mountain ? std::string_view("mountain") : mode.name());
    cw.road_edges[i] = static_cast<std::uint32_t>(routes.size());
    routes.push_back(std::move(r));
  }
  cw.roads_from = first_edge;
  cw.roads_to = routes.size();
  std::vector<world::paths::CountyLink>& links = world.paths.county_links;
  links.assign(cw.counties.size(), world::paths::CountyLink{});
  for (std::size_t i = 0; i < cw.counties.size(); ++i) {
    if (!cw.road_edges[i]) continue;
    const world::Route& r = routes[*cw.road_edges[i]];
    world::paths::CountyLink& l = links[i];
    l.linked = true;
    l.in_laden = r.laden_days[0];
    l.in_light = r.light_days[0];
    l.out_laden = r.laden_days[1];
    l.out_light = r.light_days[1];
    l.market = r.a.i();
    l.in_freight = r.freight[0];
    l.out_freight = r.freight[1];
    l.in_risk = r.laden_days[0] * r.hazard;
    l.out_risk = r.laden_days[1] * r.hazard;
    l.route = *cw.road_edges[i];
    l.mask = r.mask;
  }
}

}  // namespace sim::counties
