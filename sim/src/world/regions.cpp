#include "world/regions.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "json/read.hpp"

namespace sim::world::regions {
namespace {

template <class T>
Result<std::optional<T>> read_key(const boost::json::object& era, std::string_view key) {
  const boost::json::value* v = era.if_contains(key);
  if (!v || v->is_null()) return std::optional<T>{};
  auto r = json::from_value<T>(*v);
  if (!r) return err("the era's {}: {}", key, r.error().message);
  return std::optional<T>(std::move(*r));
}

RegionTable empty_table(std::size_t market_count) {
  RegionTable t;
  t.by_province.assign(market_count, std::nullopt);
  return t;
}

Status harvest_regions(Regions& out, const std::optional<HarvestCfg>& cfg,
                       std::span<const std::string> circuits,
                       std::span<const ids::Circuit> circuit_of) {
  RegionTable& t = out.harvest_table;
  std::map<std::string, std::size_t, std::less<>> circuit_region;
  std::size_t bands = 0;
  if (cfg) {
    for (std::size_t band = 0; band < cfg->bands.size(); ++band) {
      for (const NamedCircuits& r : cfg->bands[band].regions) {
        const std::size_t position = t.region_ids.size();
        for (const std::string& c : r.circuits)
          if (!circuit_region.emplace(c, position).second)
            return err("harvest.json: circuit {} is in two regions", c);
        t.region_ids.push_back(r.id);
        t.region_names.push_back(r.name);
        out.harvest_band.push_back(band);
      }
    }
    bands = cfg->bands.size();
  }
  for (std::size_t p = 0; p < circuit_of.size(); ++p) {
    const std::string& circuit = circuits[circuit_of[p].v];
    auto it = circuit_region.find(circuit);
    if (it == circuit_region.end()) {
      // A circuit no region lists is a region of its own; with regions configured it
      // forms a band of its own after theirs.
      const std::size_t position = t.region_ids.size();
      it = circuit_region.emplace(circuit, position).first;
      t.region_ids.push_back(circuit);
      t.region_names.push_back(std::nullopt);
      out.harvest_band.push_back(cfg ? bands++ : 0);
    }
    SIM_TRY(t.by_province[p], region(it->second, "harvest"));
  }
  out.band_count = cfg ? bands : 1;

  out.recorded.assign(t.region_ids.size(), false);
  if (cfg && cfg->recorded) {
    for (const std::string& id : cfg->recorded->regions) {
      auto it = std::find(t.region_ids.begin(), t.region_ids.end(), id);
      if (it == t.region_ids.end()) return err("harvest.json recorded: no region {}", id);
      out.recorded[static_cast<std::size_t>(it - t.region_ids.begin())] = true;
    }
    out.recorded_years = cfg->recorded->years;
  }
  return {};
}

Status diet_regions(RegionTable& t, const std::optional<DietsCfg>& cfg,
                    std::span<const std::string> circuits, std::span<const ids::Circuit> circuit_of,
                    const std::map<std::string, ids::Mkt, std::less<>>& market_index) {
  if (!cfg) return {};
  std::map<std::string, std::size_t, std::less<>> by_circuit;
  std::map<std::size_t, std::size_t> by_province;
  for (std::size_t k = 0; k < cfg->regions.size(); ++k) {
    const PlacedRegion& r = cfg->regions[k];
    t.region_ids.push_back(r.id);
    t.region_names.push_back(r.name);
    for (const std::string& c : r.circuits) by_circuit.insert_or_assign(c, k);
    for (const std::string& id : r.provinces) {
      auto m = market_index.find(id);
      if (m == market_index.end() || m->second.v >= circuit_of.size())
        return err("diets {}: no province {}", r.id, id);
      if (!by_province.emplace(m->second.v, k).second)
        return err("diets: province {} is in two regions", id);
    }
  }
  std::optional<std::size_t> other;
  for (std::size_t k = 0; k < cfg->regions.size(); ++k)
    if (cfg->regions[k].id == cfg->other) {
      other = k;
      break;
    }
  for (std::size_t p = 0; p < t.by_province.size(); ++p) {
    std::optional<std::size_t> found;
    if (auto it = by_province.find(p); it != by_province.end()) {
      found = it->second;
    } else if (p < circuit_of.size()) {
      if (auto c = by_circuit.find(circuits[circuit_of[p].v]); c != by_circuit.end()) found = c->second;
    }
    if (!found) found = other;
    if (found) {
      SIM_TRY(t.by_province[p], region(*found, "diets"));
    }
  }
  return {};
}

Status frontier_regions(RegionTable& t, const std::optional<FrontierCfg>& cfg,
                        std::span<const std::string> circuits,
                        std::span<const ids::Circuit> circuit_of,
                        const std::map<std::string, ids::Mkt, std::less<>>& market_index) {
  if (!cfg) return {};
  for (std::size_t k = 0; k < cfg->regions.size(); ++k) {
    const PlacedRegion& r = cfg->regions[k];
    t.region_ids.push_back(r.id);
    t.region_names.push_back(r.name);
    for (const std::string& id : r.provinces) {
      auto m = market_index.find(id);
      if (m == market_index.end() || m->second.v >= t.by_province.size())
        return err("frontierStores {}: no province {}", r.id, id);
      SIM_TRY(t.by_province[m->second.v], region(k, "frontierStores"));
    }
  }
  // Province lists come first; among circuit lists the earlier region wins.
  for (std::size_t k = 0; k < cfg->regions.size(); ++k) {
    const PlacedRegion& r = cfg->regions[k];
    for (const std::string& c : r.circuits) {
      auto it = std::find(circuits.begin(), circuits.end(), c);
      if (it == circuits.end()) return err("frontierStores {}: no circuit {}", r.id, c);
      const auto index = static_cast<std::size_t>(it - circuits.begin());
      for (std::size_t p = 0; p < circuit_of.size(); ++p)
        if (circuit_of[p].v == index && !t.by_province[p]) {
          SIM_TRY(t.by_province[p], region(k, "frontierStores"));
        }
    }
  }
  return {};
}

}  // namespace

Result<std::uint8_t> region(std::size_t position, std::string_view table) {
  if (position > 255) return err("{}: more than 256 regions", table);
  return static_cast<std::uint8_t>(position);
}

Result<Regions> Regions::build(const boost::json::object& era,
                               std::span<const std::string> circuits,
                               std::span<const ids::Circuit> circuit_of,
                               const std::map<std::string, ids::Mkt, std::less<>>& market_index,
                               std::size_t market_count) {
  if (circuit_of.size() > market_count) fatal("regions: more provinces than markets");
  for (ids::Circuit c : circuit_of)
    if (c.v >= circuits.size()) fatal("regions: a province's circuit is not among the circuits");

  Regions out;
  out.harvest_table = empty_table(market_count);
  out.diet_table = empty_table(market_count);
  out.frontier_table = empty_table(market_count);

  SIM_TRY(auto harvest, read_key<HarvestCfg>(era, "harvestRegions"));
  SIM_CHECK(harvest_regions(out, harvest, circuits, circuit_of));
  SIM_TRY(auto diets, read_key<DietsCfg>(era, "diets"));
  SIM_CHECK(diet_regions(out.diet_table, diets, circuits, circuit_of, market_index));
  SIM_TRY(auto frontier, read_key<FrontierCfg>(era, "frontierStores"));
  SIM_CHECK(frontier_regions(out.frontier_table, frontier, circuits, circuit_of, market_index));
  return out;
}

}  // namespace sim::world::regions
