#include "polities/qingtang.hpp"

#include <cmath>

#include <boost/json.hpp>

#include "era.hpp"
#include "history.hpp"
#include "json/read.hpp"
#include "world.hpp"

namespace sim::polities::qingtang {

namespace {

boost::json::object txt_json(const world::Txt& t) {
  boost::json::object o;
  o["zh"] = t.zh;
  o["en"] = t.en;
  return o;
}

std::optional<ids::Mkt> market_by_id(const world::World& world, std::string_view id) {
  auto it = world.market_index.find(id);
  if (it == world.market_index.end()) return std::nullopt;
  return it->second;
}

}  // namespace

Result<std::optional<Config>> enter_market(era::Era& era) {
  const boost::json::value* v = era.find("qingtangMarket");
  if (!v || v->is_null()) return std::optional<Config>{};
  auto config = json::from_value<Config>(*v);
  if (!config) return era::Era::part_error("qingtangMarket", config.error());
  boost::json::object marker;
  marker["lon"] = config->marker.lon;
  marker["lat"] = config->marker.lat;
  boost::json::object entry;
  entry["id"] = config->id;
  entry["name"] = txt_json(config->frontier_name);
  entry["marker"] = std::move(marker);
  entry["startCash"] = 0;
  entry["access"] = "border";
  entry["source"] = config->source;
  era.foreign.emplace_back(std::move(entry));
  return std::optional<Config>(std::move(*config));
}

Status append_road(world::World& world, const Config& config) {
  const std::optional<ids::Mkt> self = market_by_id(world, config.id);
  if (!self) fatal("the Qingtang market entered before the build is not in the world");
  const std::optional<ids::Mkt> gate = market_by_id(world, config.gate);
  if (!gate) return err("Qingtang: missing roadhead");
  const std::optional<ids::Mkt> reserve = market_by_id(world, config.reserve);
  if (!reserve) return err("Qingtang: missing opening reserve");

  SIM_TRY(const std::int32_t occupied, history::era_day(world, config.occupied));
  SIM_TRY(const std::int32_t withdrawn, history::era_day(world, config.withdrawn));
  SIM_TRY(const std::int32_t retaken, history::era_day(world, config.retaken));
  SIM_TRY(const std::int32_t renamed, history::era_day(world, config.renamed));
  const bool dates_rise = occupied < withdrawn && withdrawn < retaken && retaken < renamed;
  if (!dates_rise || !std::isfinite(config.km) || !(config.km > 0) || config.cash < 1 ||
      config.goods.empty()) {
    return err("Qingtang: invalid jurisdiction dates, road or dealer terms");
  }

  // std::map<std::string> already walks the goods in the byte order of their ids.
  std::map<ids::Good, Offer> offers;
  for (const auto& [good_id, offer] : config.goods) {
    auto g = world.good_index.find(good_id);
    if (g == world.good_index.end()) return err("Qingtang: unknown good {}", good_id);
    const bool sound = std::isfinite(offer.stock) && offer.stock >= 0 && offer.bid > 0 &&
                       std::isfinite(offer.ask) && offer.ask >= offer.bid;
    if (!sound) return err("Qingtang: invalid offer for {}", good_id);
    offers.emplace(g->second, offer);
  }

  SIM_TRY(const ids::Edge road, world.append_mountain_road(*gate, *self, config.km));
  const auto holder_row = static_cast<std::uint32_t>(world.holder_rows);
  world.holder_rows += 1;

  Market m;
  m.circuit = config.circuit;
  m.office_name = config.office_name;
  m.frontier_name = config.frontier_name;
  m.prefecture_name = config.prefecture_name;
  m.renamed_name = config.renamed_name;
  m.cash = config.cash;
  m.offers = std::move(offers);
  m.holder_row = holder_row;
  m.road = road;
  m.occupied = occupied;
  m.withdrawn = withdrawn;
  m.retaken = retaken;
  m.renamed = renamed;
  m.reserve = *reserve;
  m.market = *self;
  world.qingtang_market = std::move(m);
  return {};
}

}  // namespace sim::polities::qingtang
