#include "world/sea.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include <boost/json.hpp>

#include "js.hpp"
#include "json/read.hpp"
#include "settings/engine.hpp"

namespace sim::world::build {

namespace {

Result<ids::Mkt> market_of(const std::map<std::string, ids::Mkt>& index, std::string_view what,
                           const std::string& id) {
  auto it = index.find(id);
  if (it == index.end()) return err("{}: no market {}", what, id);
  return it->second;
}

}  // namespace

Result<SeaWorld> sea_world(const SeaTradeCfg& cfg, const settings::engine::Core& core,
                           const std::map<std::string, ids::Mkt>& market_index,
                           const std::map<std::string, ids::Good>& good_index, double start_year,
                           const VoyageMap& voyages, const WindowsMap& windows,
                           std::span<const ForeignInfo> foreign, std::size_t good_count,
                           const CalendarDay& calendar_day) {
  SeaWorld w;

  std::set<std::size_t> fine;
  for (const std::string& id : cfg.duty.fineGoods) {
    auto g = good_index.find(id);
    if (g == good_index.end()) return err("{}: no good {}", "sea duty", id);
    fine.insert(g->second.i());
  }

  w.share.assign(good_count, cfg.boMai.share);
  w.price.assign(good_count, std::nullopt);
  w.uncapped.assign(good_count, false);
  w.price_factor.assign(good_count, cfg.boMai.priceFactor);
  for (const boost::json::key_value_pair* kv : js::js_keys(cfg.boMai.goods)) {
    const std::string key(kv->key());
    auto g = good_index.find(key);
    if (g == good_index.end()) return err("{}: no good {}", "sea trade boMai", key);
    auto entry = json::from_value<BoMaiGood>(kv->value());
    if (!entry) return err("sea trade boMai {}: {}", key, entry.error().message);
    const std::size_t i = g->second.i();
    if (i >= good_count) fatal("sea world: a good beyond the good count");
    if (entry->share) w.share[i] = *entry->share;
    if (entry->price) w.price[i] = *entry->price;
    if (entry->priceFactor) w.price_factor[i] = *entry->priceFactor;
    w.uncapped[i] = entry->uncapped;
    if (entry->uncapped) {
      const bool whole = w.share[i] == 1.0;
      const bool priced = entry->price && *entry->price > 0 && std::isfinite(*entry->price);
      if (!whole || !priced)
        return err("sea trade boMai {}: uncapped purchase needs a whole share and a positive fixed price", key);
    }
  }

  for (const SeaPortCfg& pc : cfg.ports) {
    Port port;
    SIM_TRY(port.market, market_of(market_index, "sea trade port", pc.id));
    for (const std::string& to : pc.outbound) {
      SIM_TRY(ids::Mkt m, market_of(market_index, "sea trade licence", to));
      port.outbound.push_back(m);
    }
    if (pc.allOutboundFrom) {
      SIM_TRY(std::int32_t day, calendar_day(*pc.allOutboundFrom));
      AllOutbound all{day, {}};
      for (const ForeignInfo& place : foreign) {
        if (place.over_border) continue;
        if (!voyages.contains(std::pair{port.market, place.market}))
          return err("sea trade port {}: missing voyage to {}", pc.id, place.id);
        if (std::find(all.places.begin(), all.places.end(), place.market) == all.places.end())
          all.places.push_back(place.market);
      }
      port.all_outbound_from = std::move(all);
    }
    const double opened = (pc.opened - start_year) * core.days_per_year;
    port.opened = opened < 0 ? 0.0 : opened;
    w.ports.push_back(std::move(port));
  }

  for (std::size_t i = 0; i < foreign.size(); ++i)
    if (!foreign[i].over_border) w.sea_places.push_back(static_cast<std::uint32_t>(i));

  w.duty.resize(good_count);
  for (std::size_t g = 0; g < good_count; ++g) w.duty[g] = fine.contains(g) ? cfg.duty.fine : cfg.duty.coarse;

  w.licence = cfg.licence;
  SIM_TRY(w.sales_to, market_of(market_index, "state sales", cfg.stateSales.to));

  w.voyages = voyages;
  w.windows = windows;
  w.south_fair = cfg.coastal.southFair;
  w.monsoon = SeaMonsoon{cfg.monsoon.inbound, cfg.monsoon.outbound};
  w.wind_wait = cfg.coastal.windWait;
  w.bo_mai_share = cfg.boMai.share;
  w.hold_factor = cfg.stateSales.holdFactor;
  return w;
}

}  // namespace sim::world::build
